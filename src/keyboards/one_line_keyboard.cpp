/*
 * Runs the one-line on-screen keyboard as a modal window that lives for a single Show call. The
 * caller's fields are read when the window loads and written again when OK or X is pressed, so the
 * shared Frmrequete2 object carries both the question and the answer. Key presses come from the
 * key panel to one handler, which either closes the window with a result or passes the key on to
 * edit the entry box.
 */
#include "keyboards/one_line_keyboard.h"

#include "keyboards/key_panel.h"

#include "base/number_text.h"
#include "common/common_dialog.h"
#include "common/pending_messages.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"

#include <QLineEdit>

namespace keyboards {

namespace {

// Fixed, as this window does not follow the screen size: column 10 ends at 8640 + 645 = 9285,
// within the panel's 9375.
constexpr int keyWidth = 645;

class OneLineWindow : public common::CommonDialog {
public:
    explicit OneLineWindow(Frmrequete2& fields)
        : CommonDialog("Frmrequete2", 10260, 6105, 9795, 5660)
        , m_fields(fields)
    {
        m_entry = new QLineEdit(client());
        m_entry->setObjectName(QStringLiteral("TText1"));
        m_entry->setGeometry(toPixels(600), toPixels(615), toPixels(8400), toPixels(600));
        m_entry->setFrame(false);
        QPalette palette = m_entry->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        m_entry->setPalette(palette);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPointSizeF(20.25);
        m_entry->setFont(font);

        auto* panel = add<forms::PictureBox>("Picture3");
        place(*panel, 360, 1160, 9495, 4575);
        whiteBox(*panel);
        auto* digits = add<forms::PictureBox>("Picture4", -1, panel);
        place(*digits, 0, 0, 9375, 1575);
        whiteBox(*digits);

        auto* rule = add<forms::PictureBox>("Picture1");
        place(*rule, 600, 1260, 8205, 135);
        whiteBox(*rule);
        auto* line = add<forms::Line>("Line2", -1, rule);
        line->setProperty("BorderColor", 0x606060);
        line->setProperty("BorderStyle", 3);
        line->setProperty("X1", 0);
        line->setProperty("Y1", 0);
        line->setProperty("X2", 9120);
        line->setProperty("Y2", 0);
        // The rule at 1260 to 1395 lies over the panel, which starts at 1160, so it has to be
        // raised to be seen.
        rule->raise();

        // The box holds a pointer to the entry line, so the line must exist first.
        m_box.emplace(*m_entry);
        m_keys.emplace(*this, Keyboard::OneLine, *panel, *digits, [this](const Key& key, base::TextView caption) { pressed(key, caption); });
        m_keys->place(columnLefts(keyWidth), keyWidth);
        // Key 79 is X on this keyboard and has row 0, so it gets its place here, to the right of
        // the entry box.
        place(m_keys->button(79), 9000, 540, 645, 540);
    }

    void load()
    {
        common::runPendingMessages();
        // Set before anything is typed, so a window closed without OK or X reports a cancel.
        m_fields.cod = 0;
        m_entry->clear();
        if (!m_fields.leno.empty())
            m_entry->setText(qttext::toQString(base::TextView(m_fields.leno)));
        m_fields.Chaine.clear();
        common::runPendingMessages();
        // The caret goes behind the starting text, so typing continues it.
        m_entry->setCursorPosition(static_cast<int>(m_entry->text().size()));
        showDefaultPointer();
        roundCorners();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        CommonDialog::showEvent(event);
        activateWindow();
        // The entry takes the focus once the window is shown and active, so a physical keyboard
        // can type into it at once.
        m_entry->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    static void whiteBox(forms::PictureBox& box)
    {
        box.setProperty("BorderStyle", 0);
        box.setBackColor(0xFFFFFF);
    }

    void pressed(const Key& key, base::TextView caption)
    {
        // Drops keys that arrive while the window is already closing.
        if (!isEnabled())
            return;
        if (key.action == KeyAction::Ok || key.action == KeyAction::Cancel) {
            // Disabled before the pending messages run below, so a second click waiting there
            // cannot store a result again.
            setEnabled(false);
            const bool validated = key.action == KeyAction::Ok;
            m_fields.cod = validated ? 1 : 0;
            // The result is complete before closeDialog, since the caller reads it as soon as Show
            // returns.
            m_fields.Chaine = validated ? kiv::trimSpaces(qttext::fromQString(m_entry->text())).bytes() : std::string();
            common::runPendingMessages();
            closeDialog();
            return;
        }
        pressEditingKey(key, caption, *m_box);
    }

    Frmrequete2& m_fields;
    QLineEdit* m_entry = nullptr;
    std::optional<PlainBox> m_box;
    std::optional<KeyPanel> m_keys;
};

}

Frmrequete2& Frmrequete2::instance()
{
    // One object for the whole program: leno keeps its value from call to call, so a caller
    // wanting an empty box must clear it.
    static Frmrequete2 keyboard;
    return keyboard;
}

void Frmrequete2::Show()
{
    OneLineWindow window(*this);
    // Loading comes before showing, so the first picture already has the starting text.
    window.load();
    window.showModal();
}

}
