#include "common/choice_dialog.h"

#include "common/common_dialog.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"

#include <QShortcut>

#include <array>

namespace common {

namespace {

// The nine buttons: name, place and size in twips, and the code they answer.
struct ButtonPlace {
    const char* name;
    int left, top, width;
    std::int16_t code;
};

constexpr int ButtonHeight = 390;

constexpr std::array<ButtonPlace, 9> buttonPlaces {{
    { "Command1", 600, 600, 4440, 7 },
    { "Command2", 600, 1080, 4440, 6 }, // 8 while Command1 is hidden
    { "Command3", 600, 1560, 4440, 10 },
    { "Command4", 600, 600, 2175, 6 },
    { "Command5", 2880, 600, 2160, 7 },
    { "Command6", 600, 1080, 2175, 8 },
    { "Command7", 2880, 1080, 2160, 9 },
    { "Command8", 600, 1560, 2175, 10 },
    { "Command9", 2880, 1560, 2160, 11 },
}};

class ChoiceWindow : public CommonDialog {
public:
    explicit ChoiceWindow(Frmopt1& fields)
        : CommonDialog("Frmopt1", 5625, 2535, 5160, 2080)
        , m_fields(fields)
    {
        for (std::size_t i = 0; i < buttonPlaces.size(); ++i) {
            const ButtonPlace& place = buttonPlaces[i];
            controls::FlatBtn* button = addButton(place.name, place.left, place.top, place.width, ButtonHeight);
            button->on("Click", [this, i](forms::Event&) { pressed(i); });
            m_buttons[i] = button;
        }
        // Only the buttons of the layout type are shown (Command2 stands where
        // Command6 and Command7 do).
        for (int hidden : { 3, 4, 5, 6, 7, 8, 9 })
            command(hidden).setVisible(false);
        // Escape closes the dialog without a press, as its close button does.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape, &QShortcut::activated, this, [this] { closeDialog(); });
    }

    void applyInputs()
    {
        const std::int16_t typ = m_fields.typ;
        if (typ < 3) {
            setHeightTwips(2055);
            frame().setProperty("Height", 1590);
        }
        runPendingMessages();
        if (typ == 1 || typ > 2) {
            command(1).setVisible(false);
            command(2).setVisible(false);
            show(4, m_fields.Bouton2);
            show(5, m_fields.bouton3);
            show(6, m_fields.bouton5);
            show(7, m_fields.bouton6);
            if (typ == 3)
                show(3, m_fields.bouton7);
            if (typ == 4) {
                show(8, m_fields.bouton7);
                show(9, m_fields.bouton8);
            }
        } else if (typ == 0) {
            command(1).setCaption(m_fields.Bouton2);
            command(2).setCaption(m_fields.bouton3);
        } else {
            command(1).setVisible(false);
            show(4, m_fields.Bouton2);
            show(5, m_fields.bouton5);
            command(2).setCaption(m_fields.bouton3);
        }
        m_fields.result9 = 0;
        m_fields.hchaine.clear();
        runPendingMessages();
        roundCorners();
    }

private:
    controls::FlatBtn& command(int number) { return *m_buttons[static_cast<std::size_t>(number - 1)]; }

    void show(int number, const base::Text& caption)
    {
        command(number).setCaption(caption);
        command(number).setVisible(true);
    }

    void pressed(std::size_t index)
    {
        std::int16_t code = buttonPlaces[index].code;
        if (index == 1 && !command(1).isShownFlag())
            code = 8;
        m_fields.result9 = code;
        m_fields.hchaine = m_buttons[index]->caption();
        closeDialog();
    }

    Frmopt1& m_fields;
    std::array<controls::FlatBtn*, 9> m_buttons {};
};

}

Frmopt1& Frmopt1::instance()
{
    static Frmopt1 choice;
    return choice;
}

void Frmopt1::Show()
{
    ChoiceWindow window(*this);
    window.applyInputs();
    window.showModal();
}

}
