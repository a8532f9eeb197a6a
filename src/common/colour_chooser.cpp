#include "common/colour_chooser.h"

#include "base/install_folder.h"
#include "base/leading_number.h"
#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/common_dialog.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace common {

namespace {

int channelOf(std::int32_t colour, int channel)
{
    return (colour >> (8 * channel)) & 0xFF;
}

base::Text twoDigitHex(int value)
{
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", std::clamp(value, 0, 255));
    return base::Text(digits);
}

// The leading decimal number of a text, rounded halves to even, within 0..255.
int level(const base::Text& text)
{
    const double value = base::leadingNumber(text, { .cLibrarySyntax = true, .finiteOnly = true });
    return static_cast<int>(std::nearbyint(std::clamp(value, 0.0, 255.0)));
}

constexpr int SwatchCount = 111;
constexpr std::int32_t MemoryDefault = 16777215;

// Column left, first row top and swatches from top to bottom; rows 240 twips apart.
struct SwatchColumn {
    int left;
    int top;
    std::vector<int> swatches;
};

const std::vector<SwatchColumn>& swatchColumns()
{
    static const std::vector<SwatchColumn> columns = [] {
        std::vector<SwatchColumn> c {
            { 4080, 1005, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14 } },
            { 4440, 1005, { 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27 } },
            { 4800, 2685, { 87, 9, 11, 13, 15 } },
            { 5160, 2685, { 88, 28, 29, 30, 31 } },
            { 8040, 2685, { 69, 70, 32, 33, 71 } },
            { 9480, 1245, { 89, 91, 93, 95, 97 } },
            { 9480, 2685, { 99, 101, 103, 105, 107 } },
            { 9840, 1245, { 90, 92, 94, 96, 98 } },
            { 9840, 2685, { 100, 102, 104, 106, 108 } },
        };
        // Columns of five in a run: 5520 (34 to 38) ... 7680 (64 to 68), 8400 (72 to 76) ... 9120 (82 to 86).
        for (int x = 5520, first = 34; x <= 7680; x += 360, first += 5)
            c.push_back({ x, 2685, { first, first + 1, first + 2, first + 3, first + 4 } });
        for (int x = 8400, first = 72; x <= 9120; x += 360, first += 5)
            c.push_back({ x, 2685, { first, first + 1, first + 2, first + 3, first + 4 } });
        return c;
    }();
    return columns;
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
        m_confirm->setPicone(2);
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
            styleStripLabel(*m_names[i]);
            m_bars[i] = add<forms::VScrollBar>("VScroll", i);
            place(*m_bars[i], barLefts[i], 1365, 280, 1290);
            // The highest level at the top; a click on the track moves a sixteenth of the way,
            // and so does the wheel at most.
            m_bars[i]->setProperty("Min", 255);
            m_bars[i]->setProperty("Max", 0);
            m_bars[i]->setProperty("Value", 0);
            m_bars[i]->setProperty("LargeChange", 16);
            m_bars[i]->on("Change", [this, i](forms::Event&) { barChanged(i); });
            m_levels[i] = add<forms::Label>("lbl", i, levels);
            place(*m_levels[i], levelLefts[i], 0, 495, 255);
            styleStripLabel(*m_levels[i]);
            m_levels[i]->setCaption("000");
            m_entries[i] = add<forms::TextBox>("Exlbl", i, panel);
            place(*m_entries[i], fieldLefts[i], 270, 1110, 285);
            m_entries[i]->setProperty("MaxLength", 3);
            m_entries[i]->setProperty("Alignment", 2);
            m_entries[i]->setText("000");
            m_entries[i]->on("Change", [this, i](forms::Event&) { entryChanged(i); });
            m_entries[i]->on("GotFocus", [this, i](forms::Event&) { selectLevel(i); });
            m_hex[i] = add<forms::Label>("Label4", i, panel);
            place(*m_hex[i], fieldLefts[i], 540, 1110, 285);
            m_hex[i]->setProperty("BorderStyle", 1);
        }
        // Tab goes from one level box to the next.
        QWidget::setTabOrder(m_entries[0], m_entries[1]);
        QWidget::setTabOrder(m_entries[1], m_entries[2]);
        m_value = add<forms::Label>("Label4", 3, panel);
        place(*m_value, 0, 0, 1110, 285);
        m_value->setProperty("BorderStyle", 1);
        m_hexValue = add<forms::Label>("Label4", 4, panel);
        place(*m_hexValue, 1080, 0, 1110, 285);
        m_hexValue->setProperty("BorderStyle", 1);
        auto* darker = addButton("Command1", 4800, 1005, 615, 210);
        styleStepButton(*darker);
        darker->setCaption("-");
        darker->on("Click", [this](forms::Event&) { step(-1); });
        m_preview = add<forms::PictureBox>("Picture1");
        place(*m_preview, 4800, 1245, 615, 1170);
        m_preview->setBackColor(0);
        auto* lighter = addButton("Command2", 4800, 2445, 615, 210);
        styleStepButton(*lighter);
        lighter->setCaption("+");
        lighter->on("Click", [this](forms::Event&) { step(1); });
        // In the numeric fields' panel, at 2180, 0 of it.
        m_order = addButton("FlatBtn2", 600 + 2180, 3030, 1110, 285);
        m_order->setButtonForeColor(3158064);
        m_order->setBcouleur(7631988);
        m_order->setCaption("RVB");
        m_order->on("Click", [this](forms::Event&) { toggleOrder(); });

        // In the client area under the swatches made after it: 109 and 110 lie over it.
        m_strip = new QLabel(client());
        m_strip->setObjectName("p1");
        m_strip->setGeometry(5520 / 15, 1245 / 15, 3900 / 15, 1170 / 15);
        m_strip->installEventFilter(this);
        for (const auto& column : swatchColumns())
            for (std::size_t row = 0; row < column.swatches.size(); ++row)
                addSwatch(column.swatches[row], column.left, column.top + 240 * static_cast<int>(row), 300, 210);
        addSwatch(109, 5640, 1340, 420, 210);
        addSwatch(110, 6120, 1340, 420, 210);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_strip && event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            pickFromStrip(at.x(), at.y());
            return true;
        }
        return CommonDialog::eventFilter(watched, event);
    }

    // The strip's pick at (x, y) pixels, as a mouse press makes it.
    void pickFromStrip(int x, int y)
    {
        if (m_stripPicture.isNull() || !m_stripPicture.rect().contains(x, y))
            return;
        const QColor picked = m_stripPicture.pixelColor(x, y);
        const std::int32_t colour = picked.red() | picked.green() << 8 | picked.blue() << 16;
        for (int i = 0; i < 3; ++i)
            m_bars[i]->setProperty("Value", channelOf(colour, i));
        m_fields.Colr = colour;
        showColour();
    }

    void clickSwatch(int k)
    {
        auto& choice = Frmopt1::instance();
        choice.typ = 2;
        choice.Bouton2 = languageText(41);
        choice.bouton5 = languageText(42);
        choice.bouton3 = languageText(18);
        choice.Show();
        const int result = choice.result9;
        if (result == 0 || result == 8)
            return;
        auto& entry = m_fields.memory.entry(k + 2);
        if (result == 6) {
            for (int i = 0; i < 3; ++i) {
                entry.channels[i].scroll = barValue(i);
                entry.channels[i].level = static_cast<std::int32_t>(base::leadingNumber(m_levels[i]->caption()));
                entry.channels[i].text = base::trimBlanks(m_entries[i]->text()).bytes();
            }
            entry.colour = static_cast<std::int32_t>(m_preview->backColor());
            m_swatches[k]->setBackColor(static_cast<gfx::Rgb>(entry.colour));
            m_fields.memory.write(m_fields.colourFilePath());
            if (k == 109 || k == 110)
                drawGradientStrip();
            return;
        }
        adoptEntry(entry);
    }

    void load()
    {
        m_close->setCaption(CapitalizeFirst(languageText(2)));
        m_confirm->setCaption(CapitalizeFirst(languageText(3)));
        for (int i = 0; i < 3; ++i)
            m_names[i]->setCaption(CapitalizeFirst(languageText(4 + i)));
        m_fields.memory.clear(MemoryDefault);
        std::error_code error;
        if (std::filesystem::is_regular_file(m_fields.colourFilePath(), error))
            m_fields.memory.read(m_fields.colourFilePath());
        if (m_fields.colr1 != 0) {
            // Each bar's change rewrites Colr: the start colour is taken first.
            const std::int32_t start = m_fields.Colr & 0xFFFFFF;
            for (int i = 0; i < 3; ++i)
                m_bars[i]->setProperty("Value", channelOf(start, i));
            m_fields.Colr = start;
            showColour();
        } else {
            adoptEntry(m_fields.memory.entry(1));
        }
        for (int k = 0; k < SwatchCount; ++k)
            m_swatches[k]->setBackColor(static_cast<gfx::Rgb>(m_fields.memory.entry(k + 2).colour & 0xFFFFFF));
        m_fields.flour = 0;
        runPendingMessages();
        drawGradientStrip();
        roundCorners();
    }

    const QImage& stripPicture() const { return m_stripPicture; }

private:
    int barValue(int i) const { return m_bars[i]->property("Value").toInt(); }

    void addSwatch(int k, int left, int top, int width, int height)
    {
        auto* swatch = add<forms::PictureBox>("Label8", k);
        place(*swatch, left, top, width, height);
        swatch->on("Click", [this, k](forms::Event&) { clickSwatch(k); });
        m_swatches[k] = swatch;
    }

    // The labels of the white strips: Arial 9, dark grey, centred.
    static void styleStripLabel(forms::Label& label)
    {
        label.setProperty("FontName", "Arial");
        label.setProperty("FontSize", 9);
        label.setProperty("ForeColor", 0x303030);
        label.setProperty("Alignment", 2);
    }

    static void styleStepButton(controls::FlatBtn& button)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(6.75);
        button.setCaptionFont(font);
        button.setTforme(1);
    }

    // Each channel of a memory entry as it was stored: the scroll position (left
    // out when the bar cannot take it), the level, then the text, whose change
    // moves the bar as typing does; then the entry's colour.
    void adoptEntry(const base::ColourMemoryEntry& entry)
    {
        for (int i = 0; i < 3; ++i) {
            const auto& channel = entry.channels[i];
            if (channel.scroll >= 0 && channel.scroll <= 255)
                m_bars[i]->setProperty("Value", channel.scroll);
            m_levels[i]->setCaption(base::TextView(std::to_string(channel.level)));
            m_entries[i]->setText(base::TextView(channel.text));
            m_hex[i]->setCaption(twoDigitHex(level(m_entries[i]->text())));
        }
        m_fields.Colr = entry.colour & 0xFFFFFF;
        m_preview->setBackColor(static_cast<gfx::Rgb>(m_fields.Colr));
    }

    void drawGradientStrip()
    {
        const std::int32_t start = static_cast<std::int32_t>(m_swatches[109]->backColor());
        const std::int32_t end = static_cast<std::int32_t>(m_swatches[110]->backColor());
        QImage picture(m_strip->size(), QImage::Format_RGB32);
        picture.fill(QColor(channelOf(end, 0), channelOf(end, 1), channelOf(end, 2)));
        std::array<double, 3> running {}, steps {};
        for (int i = 0; i < 3; ++i) {
            running[i] = channelOf(start, i);
            steps[i] = (channelOf(end, i) - channelOf(start, i)) / 256.0;
        }
        QColor current(channelOf(start, 0), channelOf(start, 1), channelOf(start, 2));
        for (int x = 0; x < 256 && x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixelColor(x, y, current);
            for (int i = 0; i < 3; ++i)
                running[i] += steps[i];
            current = QColor(static_cast<int>(std::nearbyint(running[0])), static_cast<int>(std::nearbyint(running[1])),
                static_cast<int>(std::nearbyint(running[2])));
        }
        m_stripPicture = picture;
        m_strip->setPixmap(QPixmap::fromImage(picture));
    }

    void showFields()
    {
        const int r = level(m_entries[0]->text()), g = level(m_entries[1]->text()), b = level(m_entries[2]->text());
        const bool rvb = m_order->caption() == "RVB";
        m_value->setCaption(base::TextView(std::to_string(rvb ? r + 256 * g + 65536 * b : b + 256 * g + 65536 * r)));
        m_hexValue->setCaption(rvb ? twoDigitHex(b) + twoDigitHex(g) + twoDigitHex(r) : twoDigitHex(r) + twoDigitHex(g) + twoDigitHex(b));
    }

    void toggleOrder()
    {
        const int r = level(m_entries[0]->text()), g = level(m_entries[1]->text()), b = level(m_entries[2]->text());
        if (m_order->caption() == "RVB") {
            m_order->setCaption("BVR");
            m_value->setCaption(base::TextView(std::to_string(r + 256 * g + 65536 * b)));
            m_hexValue->setCaption(twoDigitHex(b) + twoDigitHex(g) + twoDigitHex(r));
        } else {
            m_order->setCaption("RVB");
            m_value->setCaption(base::TextView(std::to_string(b + 256 * g + 65536 * r)));
            m_hexValue->setCaption(twoDigitHex(r) + twoDigitHex(g) + twoDigitHex(b));
        }
    }

    void showColour()
    {
        m_preview->setBackColor(static_cast<gfx::Rgb>(m_fields.Colr));
        for (int i = 0; i < 3; ++i) {
            const int v = barValue(i);
            m_levels[i]->setCaption(base::TextView(std::to_string(v)));
            m_hex[i]->setCaption(twoDigitHex(v));
            if (m_entries[i]->text() != base::TextView(std::to_string(v))) {
                m_syncing = true;
                m_entries[i]->setText(base::TextView(std::to_string(v)));
                m_syncing = false;
            }
        }
        showFields();
    }

    void barChanged(int)
    {
        m_fields.Colr = barValue(0) + 256 * barValue(1) + 65536 * barValue(2);
        showColour();
    }

    // The box itself keeps what was typed; the bar, its level and the fields follow.
    void entryChanged(int i)
    {
        if (m_syncing)
            return;
        const int v = level(m_entries[i]->text());
        m_bars[i]->setProperty("Value", v);
        m_levels[i]->setCaption(base::TextView(std::to_string(barValue(i))));
        m_hex[i]->setCaption(twoDigitHex(v));
        showFields();
    }

    // A box full at its three characters takes no more: taking the focus, it selects its level,
    // so that what the user types replaces it. After the press that gave the focus has placed
    // the caret.
    void selectLevel(int i)
    {
        forms::TextBox* box = m_entries[i];
        QTimer::singleShot(0, box, [box] {
            box->setProperty("SelStart", 0);
            box->setProperty("SelLength", static_cast<int>(box->text().size()));
        });
    }

    void step(int direction)
    {
        for (int i = 0; i < 3; ++i) {
            const int v = std::clamp(level(m_entries[i]->text()) + direction, 0, 255);
            m_entries[i]->setText(base::TextView(std::to_string(v)));
            m_bars[i]->setProperty("Value", v);
        }
    }

    void confirm()
    {
        auto& entry = m_fields.memory.entry(1);
        for (int i = 0; i < 3; ++i) {
            entry.channels[i].scroll = barValue(i);
            entry.channels[i].level = static_cast<std::int32_t>(base::leadingNumber(m_levels[i]->caption()));
            entry.channels[i].text = base::trimBlanks(m_entries[i]->text()).bytes();
        }
        entry.colour = static_cast<std::int32_t>(m_preview->backColor());
        m_fields.memory.write(m_fields.colourFilePath());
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
    controls::FlatBtn* m_order = nullptr;
    QLabel* m_strip = nullptr;
    QImage m_stripPicture;
    std::array<forms::PictureBox*, SwatchCount> m_swatches {};
    bool m_syncing = false;
};

}

Frmcoul& Frmcoul::instance()
{
    static Frmcoul chooser;
    return chooser;
}

std::filesystem::path Frmcoul::colourFilePath() const
{
    const auto folder = base::trimBlanks(aflour);
    if (folder.empty())
        return installFolder / "couleur.dat";
    return base::fileNamePath(folder) / "couleur.dat";
}

void Frmcoul::Show()
{
    ColourWindow window(*this);
    window.load();
    window.showModal();
}

}
