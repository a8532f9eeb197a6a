/*
 * Runs the full-screen on-screen keyboard, which edits either plain text or rich text with a
 * format toolbar, font lists and a colour swatch. The window builds the controls for both modes,
 * then loading picks the mode from the caller's cod, fills the matching editor and lays everything
 * out for the screen. Key presses reach one handler, which sends edits to the active box or, on OK
 * and X, writes cod and Chaine and closes. Loading must come before showing, because the box that
 * takes the focus is made there.
 */
#include "keyboards/rich_text_keyboard.h"

#include "keyboards/key_panel.h"

#include "base/number_text.h"
#include "common/colour_chooser.h"
#include "common/common_dialog.h"
#include "common/pending_messages.h"
#include "controls/cadres.h"
#include "controls/isbutton.h"
#include "controls/toolbar.h"
#include "forms/picture_box.h"
#include "forms/shapes.h"
#include "forms/text_box.h"
#include "qttext/qt_text.h"
#include "richtext/rich_text_box.h"
#include "tarvel/factory.h"
#include "tarvel/identifiers.h"
#include "tarvel/interfaces.h"

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace keyboards {

namespace {

using Style = richtext::RichTextBox::Style;

// The numbers 1 to 7 are shared by the pictures, the toolbar and format(), so another button needs
// a case in both switches.
constexpr int toolButtons = 7;

// The format buttons' pictures: bold, italic, underline, bullets, left, centre, right.
QPixmap toolPicture(int number)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 2));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(22);
    // Sets all three font traits each time, as the font object is shared between calls.
    const auto letter = [&](const char* text, bool bold, bool italic, bool underline) {
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, qttext::toQString(text));
    };
    // Draws four lines, 24 and 16 wide in turn, between 4 and 28. A short line starts at 4, 8 or
    // 12 for align 0, 1 or 2.
    const auto lines = [&](int align) {
        for (int i = 0; i < 4; ++i) {
            const int width = i % 2 ? 16 : 24;
            const int left = align == 0 ? 4 : align == 1 ? (32 - width) / 2 : 28 - width;
            p.drawLine(left, 7 + i * 6, left + width, 7 + i * 6);
        }
    };
    switch (number) {
    case 1: letter("B", true, false, false); break;
    case 2: letter("I", false, true, false); break;
    case 3: letter("U", false, false, true); break;
    case 4:
        for (int i = 0; i < 3; ++i) {
            p.setBrush(Qt::black);
            p.drawEllipse(QPoint(6, 8 + i * 8), 2, 2);
            p.drawLine(12, 8 + i * 8, 28, 8 + i * 8);
        }
        break;
    case 5: lines(0); break;
    case 6: lines(1); break;
    case 7: lines(2); break;
    // A number without a picture gives a null pixmap.
    default: return {};
    }
    return picture;
}

std::string fileText(const std::filesystem::path& file)
{
    // Binary mode keeps CR LF as it stands; fontListItems() splits at either character. A file
    // that cannot be opened gives an empty text.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window for both modes. It works directly on the caller's Frmrequete1, which must outlive it.
class RichTextWindow : public common::CommonDialog {
public:
    explicit RichTextWindow(Frmrequete1& fields)
        : CommonDialog("Frmrequete1", 10260, 6105, 9795, 5660)
        , m_fields(fields)
    {
        // Starts hidden, like the toolbar, lists and swatch; load() shows them together when rich
        // text is asked for.
        m_rich = add<richtext::RichTextBox>("TText2");
        m_rich->setVisible(false);

        auto* plain = add<forms::TextBox>("TText1", 0);
        plain->setProperty("MultiLine", true);
        // The lines below use the result unchecked, so the text box must already own its
        // multi-line editor here. This inner editor takes the edits, while the outer box is the
        // one shown, hidden and placed.
        m_plain = plain->findChild<QPlainTextEdit*>();
        m_plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QPalette palette = m_plain->palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, QColor(0xDF, 0xDF, 0xDF));
        m_plain->setPalette(palette);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(11.25);
        m_plain->setFont(font);
        m_textBox = plain;

        m_toolbar = add<controls::Toolbar>("Toolbar12");
        m_toolbar->setImageList(toolPicture);
        for (int b = 1; b <= toolButtons; ++b) {
            controls::Toolbar::Button button;
            button.image = b;
            m_toolbar->add(b, std::move(button));
        }
        m_toolbar->refreshButtons();
        m_toolbar->setVisible(false);
        // An event without arguments becomes button 0, which format() ignores.
        m_toolbar->on("ButtonClick", [this](forms::Event& e) { format(e.args.empty() ? 0 : e.args[0].toInt()); });

        m_fonts = comboBox("Combo12");
        m_sizes = comboBox("Combo13");
        // The activated signal comes from a choice by the user, not from filling the list in code,
        // so fillLists() does not reformat the selection.
        connect(m_fonts, &QComboBox::activated, this, [this] {
            m_rich->setSelectionFontName(qttext::fromQString(m_fonts->currentText()));
            focusRich();
        });
        connect(m_sizes, &QComboBox::activated, this, [this] {
            m_rich->setSelectionFontSize(m_sizes->currentText().toDouble());
            focusRich();
        });

        m_swatch = add<forms::PictureBox>("Picture6");
        m_swatch->setBackColor(0);
        m_swatch->setVisible(false);
        m_swatch->on("Click", [this](forms::Event&) { chooseColour(); });

        m_panel = add<forms::PictureBox>("Picture3");
        m_panel->setProperty("BorderStyle", 0);
        m_panel->setBackColor(0xEDEDED);
        m_digits = add<forms::PictureBox>("Picture4", -1, m_panel);
        m_digits->setProperty("BorderStyle", 0);
        m_digits->setBackColor(0xFFFFFF);

        m_rule = add<forms::PictureBox>("Picture1");
        m_rule->setProperty("BorderStyle", 0);
        m_rule->setBackColor(0xEDEDED);
        m_line = add<forms::Line>("Line2", -1, m_rule);
        m_line->setProperty("BorderColor", 0x808080);

        // The keys are made here but get their places in layOut(), because their width depends on
        // the screen.
        m_keys.emplace(*this, Keyboard::RichText, *m_panel, *m_digits, [this](const Key& key, base::TextView caption) { pressed(key, caption); });
        // The rule overlaps the top of the key panel and the toolbar reaches 20 twips into it, so
        // both are raised above it.
        m_rule->raise();
        m_toolbar->raise();
    }

    ~RichTextWindow() override
    {
        // The skin goes while the combo boxes it was attached to still exist; they are children
        // that the base class destroys later.
        m_comboSkin.reset();
    }

    void load()
    {
        m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // The size has to be set before layOut(), which derives each place from the window's width
        // and height.
        setFixedSize(area.size());
        move(area.topLeft());

        common::runPendingMessages();
        // Read before cod is reset below, since the same field asks for the mode on entry and
        // gives the result on return. Any value but 2 means plain text.
        m_mode = m_fields.cod == 2 ? 2 : 0;
        if (m_mode == 2) {
            m_textBox->setVisible(false);
            for (QWidget* w : std::initializer_list<QWidget*> { m_rich, m_toolbar, m_fonts, m_sizes, m_swatch })
                w->setVisible(true);
            m_rich->setRtf(m_fields.leno.bytes()); // the markup
            // The caret position counts in the loaded text, so it is set after the markup.
            m_rich->select(m_fields.selt, 0);
            m_box.emplace(*m_rich);
        } else {
            m_textBox->setVisible(true);
            m_plainBox = std::make_unique<PlainBox>(*m_plain);
            // The starting text and caret go in as one pair; selt is the caret position here as
            // well.
            m_plainBox->setContent({ m_fields.leno, m_fields.selt });
        }
        // From here on a window closed without OK counts as cancelled, with no text from an
        // earlier call left over.
        m_fields.cod = 0;
        m_fields.Chaine.clear();
        if (m_mode == 2)
            fillLists();
        layOut();
        // The skin is optional: without an instance the lists keep their normal look. It is
        // attached last, when the lists are filled and placed.
        if (m_comboSkin) {
            m_comboSkin->p_OParentObj(this);
            m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(m_fields.installFolder / "tarvel" / "116.bmp")));
            m_comboSkin->p_FrameColor(0x808080);
            m_comboSkin->p_FrameHighLite(0x808080);
            m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
            m_comboSkin->Attatch_ComboBox();
        }
        showDefaultPointer();
        roundCorners();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        CommonDialog::showEvent(event);
        activateWindow();
        // Relies on load() having made the box for the current mode.
        target().focus();
    }

private:
    QComboBox* comboBox(const char* name)
    {
        auto* box = new QComboBox(client());
        box->setObjectName(qttext::toQString(name));
        // Editable so that the box can show a font or size that is not in its list; NoInsert keeps
        // typed entries from being added to it.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setVisible(false);
        return box;
    }

    // The box the keys edit in the current mode. load() makes just one of the two, so m_mode must
    // not change afterwards.
    TargetBox& target()
    {
        if (m_mode == 2)
            return *m_box;
        return *m_plainBox;
    }

    // Gives the focus back to the text after a toolbar, list or colour action, so that typing goes
    // on there.
    void focusRich() { m_rich->editor()->setFocus(Qt::OtherFocusReason); }

    void fillLists()
    {
        m_fonts->clear();
        m_sizes->clear();
        // With an error code the file test does not throw; if the list is missing, the font box
        // simply has no items.
        std::error_code ignored;
        const auto list = m_fields.installFolder / "listefonte.txt";
        if (std::filesystem::is_regular_file(list, ignored))
            for (const base::Text& name : fontListItems(fileText(list)))
                m_fonts->addItem(qttext::toQString(name));
        const QFont base = m_rich->editor()->font();
        // Set after the items, because the first item added to an empty combo box becomes its
        // current text.
        m_fonts->setEditText(base.family());
        for (int size = 6; size <= 120; ++size)
            m_sizes->addItem(QString::number(size));
        // Whole sizes only: 11.25 shows as 11.
        m_sizes->setEditText(QString::number(static_cast<int>(std::trunc(base.pointSizeF()))));
    }

    // Places everything in twips from the window's size. The key panel keeps its height of 4575 at
    // the bottom, and the editor takes what is left above. At 15360 by 11520 the panel is 14880
    // wide with its top at 6665.
    void layOut()
    {
        const int sw = width() * forms::twipsPerPixel;
        const int sh = height() * forms::twipsPerPixel;
        place(frame(), 120, 105, sw - 220, sh - 200);
        const int panelWidth = sw - 240 - 240;
        const int panelTop = sh - 4575 - 280;
        place(*m_panel, 240, panelTop, panelWidth, 4575);
        place(*m_digits, 0, 0, panelWidth, 1575);
        place(*m_rule, 480, panelTop + 80, sw - 980, 135);
        m_line->setProperty("X1", 0);
        m_line->setProperty("Y1", 0);
        m_line->setProperty("X2", sw - 980);
        m_line->setProperty("Y2", 0);
        // The toolbar is 570 high but starts 550 above the panel. Only the rich-text box stops at
        // its top; the plain box uses that strip too, as the toolbar is hidden in its mode.
        const int toolbarTop = panelTop - 550;
        place(*m_toolbar, 405, toolbarTop, 4000, 570);
        const int comboTop = toolbarTop + 120;

        // In the example 14880 gives 12450 / 11, rounded to 1132, and column 10 starts at 13510.
        const int width = keyWidth(panelWidth);
        const auto lefts = columnLefts(width);
        m_keys->place(lefts, width);
        // Column positions count from the panel, whose left is 240, so adding 240 puts X and OK in
        // line with column 10: 13510 becomes 13750.
        const int okLeft = lefts[10] + 240;
        // Takes off the left margin of 480 and a gap of 120: the text is 13150 wide and ends at
        // 13630, just before X and OK.
        const int textWidth = okLeft - 480 - 120;
        place(*m_rich, 480, 480, textWidth, toolbarTop - 480);
        const int plainHeight = panelTop - 480 - 60;
        place(*m_textBox, 480, 480, textWidth, plainHeight);
        place(m_keys->button(80), okLeft, 480, width, 540);
        // OK starts at 1200 and ends 10 above the bottom of the plain box: with a plain height of
        // 6125 it is 5395 high and ends at 6595, against 6605.
        place(m_keys->button(79), okLeft, 1200, width, plainHeight - 730);

        // Placed from the right: the swatch ends with the text box at 13630, the sizes stand 100
        // to its left, and the fonts fill the space from 4580 on.
        const int swatchLeft = textWidth + 480 - 270;
        const int sizesLeft = swatchLeft - 870 - 100;
        m_swatch->setGeometry(toPixels(swatchLeft), toPixels(comboTop), toPixels(270), toPixels(345));
        m_sizes->setGeometry(toPixels(sizesLeft), toPixels(comboTop), toPixels(870), m_sizes->sizeHint().height());
        // On a narrow screen the remaining width could fall below zero, so it is held at 0.
        m_fonts->setGeometry(toPixels(4580), toPixels(comboTop), toPixels(std::max(0, sizesLeft - 4580 - 100)), m_fonts->sizeHint().height());
    }

    void toggle(Style style)
    {
        // The style goes on only if the current reading equals false; any other reading turns it
        // off.
        m_rich->setSelectionStyle(style, m_rich->selectionStyle(style) == false);
    }

    void format(int button)
    {
        switch (button) {
        case 1: toggle(Style::Bold); break;
        case 2: toggle(Style::Italic); break;
        case 3: toggle(Style::Underline); break;
        case 4: toggle(Style::Bullet); break;
        case 5: m_rich->setSelectionAlignment(richtext::Alignment::Left); break;
        case 6: m_rich->setSelectionAlignment(richtext::Alignment::Centre); break;
        case 7: m_rich->setSelectionAlignment(richtext::Alignment::Right); break;
        // Returns without moving the focus, as nothing was changed.
        default: return;
        }
        focusRich();
    }

    void chooseColour()
    {
        // The chooser is a shared object, so its inputs are set before each Show and its answer is
        // read straight after.
        common::Frmcoul& chooser = common::Frmcoul::instance();
        chooser.aflour.clear();
        chooser.colr1 = 1;
        // Without a single colour to report, Colr keeps the value it already had.
        if (const auto colour = m_rich->selectionColour())
            chooser.Colr = static_cast<std::int32_t>(*colour);
        chooser.installFolder = m_fields.installFolder;
        chooser.Show();
        // With flour at 0 the swatch and the selection stay as they are.
        if (chooser.flour == 0)
            return;
        m_swatch->setBackColor(static_cast<gfx::Rgb>(chooser.Colr));
        m_rich->setSelectionColour(static_cast<std::uint32_t>(chooser.Colr));
        focusRich();
    }

    void pressed(const Key& key, base::TextView caption)
    {
        // Once OK or X has disabled the window, keys still waiting have no effect.
        if (!isEnabled())
            return;
        if (key.action == KeyAction::Ok || key.action == KeyAction::Cancel) {
            // Must come before the pending messages run further down, or a waiting click could
            // enter this branch a second time.
            setEnabled(false);
            const bool validated = key.action == KeyAction::Ok;
            m_fields.cod = validated ? 1 : 0;
            if (!validated)
                m_fields.Chaine.clear();
            else if (m_mode == 2)
                m_fields.Chaine = base::Text(m_rich->rtf());
            else
                m_fields.Chaine = kiv::trimSpaces(m_plainBox->content().text);
            // The editor is emptied after its markup has been stored; the other way round the
            // result would be lost.
            if (m_mode == 2) {
                m_rich->setText("");
                m_rich->setVisible(false);
            }
            common::runPendingMessages();
            closeDialog();
            return;
        }
        // The edit goes to the box of the current mode, and waiting messages then run before the
        // next key.
        pressEditingKey(key, caption, target());
        common::runPendingMessages();
    }

    Frmrequete1& m_fields;
    int m_mode = 0;
    richtext::RichTextBox* m_rich = nullptr;
    forms::TextBox* m_textBox = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    controls::Toolbar* m_toolbar = nullptr;
    QComboBox* m_fonts = nullptr;
    QComboBox* m_sizes = nullptr;
    forms::PictureBox* m_swatch = nullptr;
    forms::PictureBox* m_panel = nullptr;
    forms::PictureBox* m_digits = nullptr;
    forms::PictureBox* m_rule = nullptr;
    forms::Line* m_line = nullptr;
    // Its handler calls back into this window, so the panel belongs to the window and ends with
    // it.
    std::optional<KeyPanel> m_keys;
    std::optional<RichBox> m_box;
    std::unique_ptr<PlainBox> m_plainBox;
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
};

}

// Splits at commas and line ends and trims each name. "Arial, Courier" followed by CR LF gives two
// names: the empty pieces around the LF are dropped.
std::vector<base::Text> fontListItems(std::string_view text)
{
    std::vector<base::Text> items;
    base::Text item;
    const auto flush = [&] {
        base::Text name = kiv::trimSpaces(item);
        if (!name.empty())
            items.push_back(std::move(name));
        item.clear();
    };
    for (const char c : text) {
        if (c == ',' || c == '\n' || c == '\r')
            flush();
        else
            item += c;
    }
    // The last name may have no separator behind it, so it is stored here.
    flush();
    return items;
}

Frmrequete1& Frmrequete1::instance()
{
    // The fields last as long as the program. After a call cod is 0 or 1, so rich text has to be
    // asked for again with 2 before each Show.
    static Frmrequete1 keyboard;
    return keyboard;
}

void Frmrequete1::Show()
{
    // A new window for each call: editor contents and mode start afresh, and only the fields of
    // this object carry over.
    RichTextWindow window(*this);
    window.load();
    window.showModal();
}

}
