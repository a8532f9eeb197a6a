#include "common/colour_chooser.h"

#include "common/common_dialog.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace common {

namespace {

int channelOf(std::int32_t colour, int channel)
{
    return (colour >> (8 * channel)) & 0xFF;
}

std::string twoDigitHex(int value)
{
    return QStringLiteral("%1").arg(std::clamp(value, 0, 255), 2, 16, QLatin1Char('0')).toUpper().toStdString();
}

// The leading decimal number of a text, rounded halves to even, within 0..255.
int level(const std::string& text)
{
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        value = 0;
    }
    return std::clamp(static_cast<int>(std::nearbyint(value)), 0, 255);
}

class ColourWindow : public CommonDialog {
public:
    explicit ColourWindow(Frmcoul& fields)
        : CommonDialog("Frmcoul", 10740, 4440, 10280, 3975)
        , m_fields(fields)
    {
        m_close = addButton("FlatBtn1", 600, 600, 3285, 330);
        m_close->on("Click", [this](forms::Event&) { closeDialog(); });
        m_confirm = addButton("Label5", 8400, 600, 1755, 330);
        m_confirm->on("Click", [this](forms::Event&) { confirm(); });
        auto* names = add<forms::PictureBox>("Picture2");
        place(*names, 540, 1035, 3375, 255);
        names->setProperty("BorderStyle", 0);
        names->setBackColor(0xFFFFFF);
        auto* levels = add<forms::PictureBox>("Picture3");
        place(*levels, 585, 2730, 3300, 255);
        levels->setProperty("BorderStyle", 0);
        levels->setBackColor(0xFFFFFF);
        auto* panel = add<forms::PictureBox>("Picture4");
        place(*panel, 600, 3030, 3315, 855);
        panel->setProperty("BorderStyle", 0);
        panel->setBackColor(0xFFFFFF);
        const std::array<int, 3> nameLefts { 100, 1480, 2800 };
        const std::array<int, 3> barLefts { 795, 2115, 3435 };
        const std::array<int, 3> levelLefts { 120, 1440, 2740 };
        const std::array<int, 3> fieldLefts { 0, 1080, 2180 };
        for (int i = 0; i < 3; ++i) {
            m_names[i] = add<forms::Label>(i == 0 ? "Label1" : i == 1 ? "Label2" : "Label3", -1, names);
            place(*m_names[i], nameLefts[i], 0, i == 0 ? 615 : 495, 255);
            m_bars[i] = add<forms::VScrollBar>("VScroll", i);
            place(*m_bars[i], barLefts[i], 1365, 280, 1290);
            m_bars[i]->setProperty("Min", 0);
            m_bars[i]->setProperty("Max", 255);
            m_bars[i]->on("Change", [this, i](forms::Event&) { barChanged(i); });
            m_levels[i] = add<forms::Label>("lbl", i, levels);
            place(*m_levels[i], levelLefts[i], 0, 495, 255);
            m_levels[i]->setCaption("000");
            m_entries[i] = add<forms::TextBox>("Exlbl", i, panel);
            place(*m_entries[i], fieldLefts[i], 270, 1110, 285);
            m_entries[i]->setProperty("MaxLength", 3);
            m_entries[i]->setProperty("Alignment", 2);
            m_entries[i]->setText("000");
            m_entries[i]->on("Change", [this, i](forms::Event&) { entryChanged(i); });
            m_hex[i] = add<forms::Label>("Label4", i, panel);
            place(*m_hex[i], fieldLefts[i], 540, 1110, 285);
            m_hex[i]->setProperty("BorderStyle", 1);
        }
        m_value = add<forms::Label>("Label4", 3, panel);
        place(*m_value, 0, 0, 1110, 285);
        m_value->setProperty("BorderStyle", 1);
        m_hexValue = add<forms::Label>("Label4", 4, panel);
        place(*m_hexValue, 1080, 0, 1110, 285);
        m_hexValue->setProperty("BorderStyle", 1);
        auto* darker = addButton("Command1", 4800, 1005, 615, 210);
        darker->setCaption("-");
        darker->on("Click", [this](forms::Event&) { step(-1); });
        m_preview = add<forms::PictureBox>("Picture1");
        place(*m_preview, 4800, 1245, 615, 1170);
        m_preview->setBackColor(0);
        auto* lighter = addButton("Command2", 4800, 2445, 615, 210);
        lighter->setCaption("+");
        lighter->on("Click", [this](forms::Event&) { step(1); });
    }

    void load()
    {
        m_close->setCaption(CapitalizeFirst(LanguageTexts().text(2)));
        m_confirm->setCaption(CapitalizeFirst(LanguageTexts().text(3)));
        for (int i = 0; i < 3; ++i)
            m_names[i]->setCaption(CapitalizeFirst(LanguageTexts().text(4 + i)));
        const std::int32_t start = m_fields.colr1 != 0 ? m_fields.Colr : m_fields.lastConfirmed;
        for (int i = 0; i < 3; ++i)
            m_bars[i]->setProperty("Value", channelOf(start, i));
        m_fields.Colr = start & 0xFFFFFF;
        showColour();
        m_fields.flour = 0;
        runPendingMessages();
        roundCorners();
    }

private:
    int barValue(int i) const { return m_bars[i]->property("Value").toInt(); }

    void showColour()
    {
        m_preview->setBackColor(static_cast<gfx::Rgb>(m_fields.Colr));
        for (int i = 0; i < 3; ++i) {
            const int v = barValue(i);
            m_levels[i]->setCaption(std::to_string(v));
            m_hex[i]->setCaption(twoDigitHex(v));
            if (level(m_entries[i]->text()) != v) {
                m_syncing = true;
                m_entries[i]->setText(std::to_string(v));
                m_syncing = false;
            }
        }
        const int r = barValue(0), g = barValue(1), b = barValue(2);
        m_value->setCaption(std::to_string(r + 256 * g + 65536 * b));
        m_hexValue->setCaption(twoDigitHex(b) + twoDigitHex(g) + twoDigitHex(r));
    }

    void barChanged(int)
    {
        m_fields.Colr = barValue(0) + 256 * barValue(1) + 65536 * barValue(2);
        showColour();
    }

    void entryChanged(int i)
    {
        if (m_syncing)
            return;
        m_bars[i]->setProperty("Value", level(m_entries[i]->text()));
    }

    void step(int direction)
    {
        for (int i = 0; i < 3; ++i)
            m_bars[i]->setProperty("Value", std::clamp(barValue(i) + direction, 0, 255));
    }

    void confirm()
    {
        m_fields.lastConfirmed = m_fields.Colr;
        m_fields.flour = 1;
        closeDialog();
    }

    Frmcoul& m_fields;
    controls::FlatBtn* m_close = nullptr;
    controls::FlatBtn* m_confirm = nullptr;
    std::array<forms::Label*, 3> m_names {};
    std::array<forms::VScrollBar*, 3> m_bars {};
    std::array<forms::Label*, 3> m_levels {};
    std::array<forms::TextBox*, 3> m_entries {};
    std::array<forms::Label*, 3> m_hex {};
    forms::Label* m_value = nullptr;
    forms::Label* m_hexValue = nullptr;
    forms::PictureBox* m_preview = nullptr;
    bool m_syncing = false;
};

}

Frmcoul& Frmcoul::instance()
{
    static Frmcoul chooser;
    return chooser;
}

void Frmcoul::Show()
{
    ColourWindow window(*this);
    window.load();
    window.showModal();
}

}
