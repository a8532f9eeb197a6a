/*
 * Builds and runs the modal window in which extruded text is designed. The controls feed a font,
 * two swatch colours and a set of bar values, and redraw paints the preview from these. Frmedit1
 * carries the caller's fields: in mode 0 the export inserts a picture into a rich text document,
 * in mode 1 it draws into the caller's picture, whose font follows the controls. Styles are kept
 * by name through TextArtStyles. Much of the work hangs on control signals, so a value set from
 * code can redraw and change colours just as a user's action does.
 */
#include "textart/text_art_designer.h"

#include "base/leading_number.h"
#include "common/escape_closes.h"
#include "forms/control.h"
#include "textart/text_art_crop.h"
#include "textart/text_art_styles.h"

#include "base/text.h"
#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/pending_messages.h"
#include "common/text_art_fonts.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/picture_box.h"
#include "gfx/color.h"
#include "richtext/rich_text_box.h"
#include "tarvel/factory.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace textart {

namespace {

// The layout is given in twips, 15 to a pixel at 96 dpi. The integer division drops the rest: 40
// twips become 2 pixels.
constexpr int TwipsPerPixel = 15;

using common::languageText;

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

QFont fontOf(const QString& family, double points, bool bold = false)
{
    QFont f { family };
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Sets both roles because buttons are filled from Button and plain widgets from Window. A child
// widget paints no background of its own without the auto-fill flag.
void paint(QWidget* widget, std::uint32_t colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, gfx::toQColor(colour));
    palette.setColor(QPalette::Button, gfx::toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* whiteBox(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    paint(box, 0xFFFFFF);
    placeTwips(box, left, top, width, height);
    return box;
}

QLabel* valueDisplay(QWidget* parent, const QString& text, int top, int height)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    placeTwips(label, 0, top, 1485, height);
    return label;
}

// A click on a plain widget, as the controls of the forms run-time report it.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> clicked)
        : QObject(parent)
        , m_clicked(std::move(clicked))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Reacts to the release of any mouse button and lets the event go on to the widget.
        if (event->type() == QEvent::MouseButtonRelease)
            m_clicked();
        return false;
    }

private:
    std::function<void()> m_clicked;
};

// Selects a text box's whole text when it gets the focus.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

// Asks through the application's shared dialog objects: the fields are filled, the dialog is shown
// and the answer is read from the same object afterwards. Used when the caller supplies no dialogs
// of its own.
class CommonTextArtDialogs : public TextArtDialogs {
public:
    int confirm(const base::Text& button2, const base::Text& button3) override
    {
        auto& choice = common::Frmopt1::instance();
        choice.typ = 0;
        choice.Bouton2 = button2;
        choice.bouton3 = button3;
        choice.Show();
        return choice.result9;
    }

    std::optional<std::uint32_t> chooseColour(std::uint32_t start) override
    {
        auto& chooser = common::Frmcoul::instance();
        chooser.aflour.clear();
        chooser.colr1 = 1;
        chooser.Colr = static_cast<std::int32_t>(start);
        chooser.Show();
        // Zero here means that no colour was picked, and the callers then leave everything
        // unchanged.
        if (chooser.flour == 0)
            return std::nullopt;
        // Keeps the three colour bytes and drops the top one.
        return static_cast<std::uint32_t>(chooser.Colr) & 0xFFFFFF;
    }
};

QScrollBar* bar(QWidget* parent, int minimum, int maximum, int value, int pageStep, int top)
{
    auto* scroll = new QScrollBar(Qt::Horizontal, parent);
    scroll->setRange(minimum, maximum);
    scroll->setPageStep(pageStep);
    scroll->setSingleStep(1);
    scroll->setValue(value);
    placeTwips(scroll, 5640, top, 6630, 195);
    return scroll;
}

// A value a bar refuses (outside its range) leaves it as it was.
void setWithin(QScrollBar* scroll, int value)
{
    // The test is needed because QScrollBar itself would clamp: 250 on the size bar would turn
    // into 200 instead of being ignored.
    if (value >= scroll->minimum() && value <= scroll->maximum())
        scroll->setValue(value);
}

}

// One object for the whole program, so fields set by a caller keep their values from one showing
// to the next.
Frmedit1& Frmedit1::instance()
{
    static Frmedit1 designer;
    return designer;
}

void Frmedit1::Show()
{
    TextArtDesigner window(*this);
    // The constructor only builds the controls; this fills them from the caller's fields, so it
    // has to run before the window is shown.
    window.loadWindow();
    window.showModal();
}

TextArtDesigner::TextArtDesigner(Frmedit1& fields)
    : CommonDialog("Frmedit1", 14475, 7755, 13995, 7305)
    , m_fields(fields)
{
    frame().setObjectName(QStringLiteral("Cadres4"));
    buildControls();
}

TextArtDesigner::~TextArtDesigner()
{
    // The skin is released while the combo box still exists; the child widgets go only later, in
    // the base class destructor.
    m_comboSkin.reset();
    common::runPendingMessages();
}

// The caller's dialogs take precedence. The common ones are made on first use and then kept for
// the life of the window.
TextArtDialogs& TextArtDesigner::dialogs()
{
    if (m_fields.dialogs)
        return *m_fields.dialogs;
    if (!m_commonDialogs)
        m_commonDialogs = std::make_unique<CommonTextArtDialogs>();
    return *m_commonDialogs;
}

void TextArtDesigner::buildControls()
{
    QWidget* area = client();

    m_pic1 = add<forms::PictureBox>("Pic1");
    m_pic1->setObjectName(QStringLiteral("Pic1"));
    m_pic1->setProperty("BorderStyle", 0);
    placeTwips(m_pic1, 3735, 345, 10200, 2370);
    m_pic1->on("Click", [this](forms::Event&) { choosePreviewBackground(); });
    m_pic2 = add<forms::PictureBox>("Pic2");
    m_pic2->setObjectName(QStringLiteral("Pic2"));
    m_pic2->setProperty("BorderStyle", 0);
    // Its top of 8400 twips lies below the other controls, the lowest of which end at 7230. The
    // export uses it as its drawing surface.
    placeTwips(m_pic2, 840, 8400, 8040, 2010);
    // The drawing surfaces take their size now: a hidden box gets its resize only when shown.
    for (forms::PictureBox* box : { m_pic1, m_pic2 })
        box->surface().resize(box->width(), box->height());
    m_font = fontOf("Times New Roman", 8.25);
    setBackground(0xFFFFFF);

    // The text is given before textChanged is connected. A redraw at this point would read bars
    // that have not been made yet.
    m_text1 = new QLineEdit(QStringLiteral("ABC"), area);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setAlignment(Qt::AlignCenter);
    m_text1->setFrame(false);
    m_text1->setFont(fontOf("Arial", 11.25, true));
    placeTwips(m_text1, 3735, 2760, 10185, 375);
    m_text1->installEventFilter(new SelectOnFocus(m_text1));
    connect(m_text1, &QLineEdit::textChanged, this, [this] { redraw(); });

    whiteBox(area, "Picture4", 3720, 3165, 10230, 135);
    whiteBox(area, "Picture5", 3360, 555, 135, 6675);
    QWidget* listBox = whiteBox(area, "Picture3", 570, 600, 2565, 5625);
    m_list = new QListWidget(listBox);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(fontOf("Arial", 9));
    // The divisions truncate towards zero, so the list starts at 0, 0 and measures 172 by 377
    // pixels in a box of 171 by 375. The box cuts off its right and bottom edges.
    m_list->setGeometry(-10 / TwipsPerPixel, -10 / TwipsPerPixel, 2590 / TwipsPerPixel, 5655 / TwipsPerPixel);
    // A single click only copies the name to the text field, ready for storing; a double click
    // loads the style's values.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { selectStyle(m_list->row(item)); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { applyStyle(m_list->row(item)); });

    m_text3 = new QLineEdit(area);
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setAlignment(Qt::AlignCenter);
    m_text3->setFont(fontOf("Arial", 9));
    placeTwips(m_text3, 570, 6360, 2565, 345);

    m_delete = addButton("FlatBtn4", 570, 6840, 1245, 375);
    m_delete->setCaption(languageText(25));
    m_delete->on("Click", [this](forms::Event&) { deleteStyle(); });
    m_store = addButton("FlatBtn3", 1890, 6840, 1245, 375);
    m_store->setCaption(languageText(40));
    m_store->on("Click", [this](forms::Event&) { storeStyle(); });
    m_close = addButton("ferm", 3720, 6840, 8550, 375);
    m_close->setCaption(languageText(2));
    m_close->on("Click", [this](forms::Event&) { closeDialog(); });
    common::closeOnEscape(*this, *m_close);
    m_export = addButton("Bouton1", 12405, 6840, 1500, 375);
    m_export->setCaption(languageText(3));
    m_export->on("Click", [this](forms::Event&) { exportTextArt(); });

    QWidget* captions = whiteBox(area, "Picture1", 3735, 3480, 1815, 3240);
    // Each pair is a text number and the label's top inside the caption box, in twips.
    const std::pair<int, int> rows[] = { { 202, 40 }, { 203, 600 }, { 204, 1180 }, { 205, 1910 }, { 206, 2740 } };
    for (const auto& [text, top] : rows) {
        auto* label = new QLabel(qttext::toQString(languageText(text)), captions);
        label->setFont(fontOf("Arial", 9, true));
        // Room for a second line where the face is wider than the one designed for.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        placeTwips(label, 0, top, 1815, 480);
    }

    m_fonts = new QComboBox(area);
    m_fonts->setObjectName(QStringLiteral("Combo1"));
    m_fonts->setEditable(true);
    // A typed font name is used but does not become a list entry.
    m_fonts->setInsertPolicy(QComboBox::NoInsert);
    m_fonts->setFont(fontOf("Arial", 9));
    placeTwips(m_fonts, 5640, 3480, 6660, 345);
    // Sent for a user's choice only. Code that calls setEditText has to call fontNameChosen
    // itself.
    connect(m_fonts, &QComboBox::activated, this, [this] { fontNameChosen(); });

    const int checkLefts[] = { 12420, 12930, 13425 };
    const int checkWidths[] = { 510, 495, 510 };
    const QString checkCaptions[] = { QStringLiteral("G"), QStringLiteral("I"), QStringLiteral("S") };
    for (int i = 0; i < 3; ++i) {
        auto* check = new QPushButton(checkCaptions[i], area);
        check->setObjectName(QString("Check%1").arg(i + 1));
        check->setCheckable(true);
        QFont f = fontOf("Tahoma", 9.75, true);
        f.setUnderline(i == 2);
        check->setFont(f);
        paint(check, 0xF4E9E5);
        placeTwips(check, checkLefts[i], 3480, checkWidths[i], 330);
        // Also sent when setChecked changes the state, so loading a style reaches the font through
        // the same handler.
        connect(check, &QPushButton::toggled, this, [this] { styleChecked(); });
        m_checks[static_cast<std::size_t>(i)] = check;
    }

    // The bars get their starting values before their signals are connected below, so no handler
    // runs while the window is half built.
    m_steps[0] = bar(area, -10, 10, 0, 1, 3960);
    m_steps[1] = bar(area, -10, 10, -6, 1, 4200);
    m_depth = bar(area, 5, 50, 10, 10, 4560);
    m_size = bar(area, 10, 200, 10, 10, 4800);
    // Bars 0 to 2 make up swatch 1 and bars 3 to 5 swatch 2, in the order red, green, blue. The
    // second group stands above the first on the window.
    const int colourTops[] = { 6000, 6240, 6480, 5160, 5400, 5640 };
    const int colourValues[] = { 255, 255, 255, 50, 50, 50 };
    for (int i = 0; i < 6; ++i)
        m_colours[static_cast<std::size_t>(i)] = bar(area, 0, 255, colourValues[i], 10, colourTops[i]);
    for (int i = 0; i < 2; ++i) {
        connect(m_steps[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this, [this] {
            showValues();
            redraw();
            focusText();
        });
    }
    connect(m_depth, &QScrollBar::valueChanged, this, [this] {
        showValues();
        redraw();
        focusText();
    });
    connect(m_size, &QScrollBar::valueChanged, this, [this] { sizeChanged(); });
    // A moved colour bar rebuilds both swatches before the preview is painted from them.
    for (QScrollBar* colour : m_colours)
        connect(colour, &QScrollBar::valueChanged, this, [this] {
            coloursFromBars();
            redraw();
            focusText();
        });

    QWidget* values = whiteBox(area, "Picture2", 12420, 3960, 1575, 2775);
    m_values[0] = valueDisplay(values, "0.0", 0, 225);
    m_values[1] = valueDisplay(values, "0.0", 200, 225);
    m_values[2] = valueDisplay(values, "000", 600, 225);
    m_values[3] = valueDisplay(values, "000", 800, 225);
    // The box starts at 3960, so this swatch at 1200 lines up with the bars from 5160 (3960 +
    // 1200), and the next one at 2040 with those from 6000.
    m_swatches[1] = valueDisplay(values, "", 1200, 675);
    m_swatches[0] = valueDisplay(values, "", 2040, 675);
    m_swatches[0]->setObjectName(QStringLiteral("Label1"));
    m_swatches[1]->setObjectName(QStringLiteral("Label2"));
    // Swatches are numbered from 1 for the handlers and from 0 in the arrays.
    for (int swatch = 1; swatch <= 2; ++swatch)
        m_swatches[static_cast<std::size_t>(swatch - 1)]->installEventFilter(
            new ClickFilter(this, [this, swatch] { chooseSwatchColour(swatch); }));
}

void TextArtDesigner::loadWindow()
{
    m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
    common::runPendingMessages();
    fillStyleList();
    coloursFromBars();
    showValues();
    // In mode 0 the preview takes the document's background colour. The export later looks for
    // pixels that differ from this colour.
    if (m_fields.mode == 0 && m_fields.document)
        setBackground(gfx::resolveColor(m_fields.document->backColor()) & 0xFFFFFF);
    redraw();
    std::vector<base::Text> names = common::textArtFontNames();
    std::sort(names.begin(), names.end());
    for (const base::Text& name : names)
        m_fonts->addItem(qttext::toQString(name));
    // Adding entries to an empty combo box selects the first one, so the name of the font in use
    // is put back.
    m_fonts->setEditText(m_font.family());
    m_font.setPointSize(22);
    const int size = static_cast<int>(std::floor(m_font.pointSizeF()));
    // The bar still stands at 10 here. Moving it to 22 runs sizeChanged, which fills the size
    // display and redraws.
    if (m_size->value() != size)
        setWithin(m_size, size);
    else
        redraw();
    // The caller's font starts out plain, at 22 points and in the designer's family, so that it
    // matches the preview before any control is touched.
    if (m_fields.mode == 1 && m_fields.editorFont) {
        QFont& target = *m_fields.editorFont;
        target.setBold(false);
        target.setItalic(false);
        target.setUnderline(false);
        target.setPointSize(22);
        target.setFamily(m_font.family());
    }
    // The designer works without the skin when none could be created. When there is one, its look
    // is set before it is attached.
    if (m_comboSkin) {
        m_comboSkin->p_OParentObj(this);
        m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(m_fields.installFolder / "tarvel" / "116.bmp")));
        m_comboSkin->p_FrameColor(0x808080);
        m_comboSkin->p_FrameHighLite(0x808080);
        m_comboSkin->p_FrameStyle(1);
        m_comboSkin->Attatch_ComboBox();
    }
    roundCorners();
}

// Collects the drawing values from the controls at the moment of the call; preview and export both
// use it, so they agree. The steps go in as the bars' whole numbers, and only the display divides
// them by 10.
gfx::ExtrudedText TextArtDesigner::params(std::int32_t x, std::int32_t y) const
{
    gfx::ExtrudedText art;
    art.depth = static_cast<float>(m_depth->value());
    art.startColour = m_swatchColours[0];
    art.endColour = m_swatchColours[1];
    art.stepX = static_cast<float>(m_steps[0]->value());
    art.stepY = static_cast<float>(m_steps[1]->value());
    art.text = qttext::fromQString(m_text1->text());
    art.x = x;
    art.y = y;
    return art;
}

void TextArtDesigner::drawInto(QImage& target, std::int32_t x, std::int32_t y) const
{
    gfx::drawExtrudedText(target, m_font, params(x, y));
}

// Clears first, as the new text would otherwise be drawn over the old one.
void TextArtDesigner::redraw()
{
    m_pic1->cls();
    drawInto(m_pic1->surface().image(), 0, 0);
    m_pic1->update();
}

// Both boxes change together, so the exported picture has the same background as the preview.
void TextArtDesigner::setBackground(std::uint32_t colour)
{
    m_pic1->setBackColor(colour);
    m_pic2->setBackColor(colour);
}

void TextArtDesigner::setSwatch(int swatch, std::uint32_t colour)
{
    m_swatchColours[static_cast<std::size_t>(swatch - 1)] = colour;
    paint(m_swatches[static_cast<std::size_t>(swatch - 1)], colour);
}

// Replaces both swatch colours with what the bars say. An exact colour that has to survive must
// therefore be set after the last bar has moved.
void TextArtDesigner::coloursFromBars()
{
    auto value = [this](int n) { return m_colours[static_cast<std::size_t>(n)]->value(); };
    setSwatch(1, gfx::rgb(value(0), value(1), value(2)));
    setSwatch(2, gfx::rgb(value(3), value(4), value(5)));
}

void TextArtDesigner::showValues()
{
    // The steps are shown in tenths with the user's decimal sign: -6 appears as -0.6 or -0,6. The
    // depth is padded to three digits, so 10 appears as 010.
    const QLocale locale;
    m_values[0]->setText(locale.toString(m_steps[0]->value() / 10.0, 'f', 1));
    m_values[1]->setText(locale.toString(m_steps[1]->value() / 10.0, 'f', 1));
    m_values[2]->setText(QString("%1").arg(m_depth->value(), 3, 10, QChar('0')));
}

// Returns the focus to the text, so typing can go on after a bar or button was used. If the focus
// was elsewhere, the focus filter also selects the whole text.
void TextArtDesigner::focusText()
{
    m_text1->setFocus(Qt::OtherFocusReason);
}

void TextArtDesigner::fontNameChosen()
{
    m_font.setFamily(m_fonts->currentText());
    // In mode 1 the caller's font follows each change at once, not only at the export.
    if (m_fields.mode == 1 && m_fields.editorFont)
        m_fields.editorFont->setFamily(m_font.family());
    redraw();
}

void TextArtDesigner::sizeChanged()
{
    m_font.setPointSize(m_size->value());
    if (m_fields.mode == 1 && m_fields.editorFont)
        m_fields.editorFont->setPointSizeF(m_font.pointSizeF());
    m_values[3]->setText(QString("%1").arg(m_size->value(), 3, 10, QChar('0')));
    redraw();
}

// Reads all three buttons whichever one was toggled, so font and buttons cannot drift apart.
void TextArtDesigner::styleChecked()
{
    m_font.setBold(m_checks[0]->isChecked());
    m_font.setItalic(m_checks[1]->isChecked());
    m_font.setUnderline(m_checks[2]->isChecked());
    if (m_fields.mode == 1 && m_fields.editorFont) {
        m_fields.editorFont->setBold(m_font.bold());
        m_fields.editorFont->setItalic(m_font.italic());
        m_fields.editorFont->setUnderline(m_font.underline());
    }
    redraw();
    focusText();
}

void TextArtDesigner::choosePreviewBackground()
{
    const auto colour = dialogs().chooseColour(m_pic1->backColor());
    if (!colour)
        return;
    setBackground(*colour);
    redraw();
}

void TextArtDesigner::chooseSwatchColour(int swatch)
{
    const auto colour = dialogs().chooseColour(swatchColour(swatch));
    if (!colour)
        return;
    // Each bar that moves below rebuilds the swatch from all three bars, so it passes through
    // mixed colours. From white to pure red, the green bar first gives 255, 0, 255 and then the
    // blue one 255, 0, 0, the chosen colour.
    setSwatch(swatch, *colour);
    const int first = swatch == 1 ? 0 : 3;
    setWithin(m_colours[static_cast<std::size_t>(first)], gfx::red(*colour));
    setWithin(m_colours[static_cast<std::size_t>(first + 1)], gfx::green(*colour));
    setWithin(m_colours[static_cast<std::size_t>(first + 2)], gfx::blue(*colour));
}

// Delivers the design in the way the mode asks for and closes the window. In mode 0, an empty text
// or one that draws nothing returns early and leaves the window open.
void TextArtDesigner::exportTextArt()
{
    if (m_fields.mode == 0) {
        if (m_text1->text().isEmpty())
            return;
        const auto bounds = drawnBounds(m_pic1->surface().image(), m_pic1->backColor());
        // Text of blanks only draws nothing to cut: there is no picture to insert.
        if (!bounds)
            return;
        // A drawn area of 200 by 60 pixels gives a picture of 206 by 66. The text is drawn anew on
        // a surface of that size, not copied from the preview.
        m_pic2->resize(bounds->width() + 6, bounds->height() + 6);
        m_pic2->surface().resize(m_pic2->width(), m_pic2->height());
        m_pic2->cls();
        drawInto(m_pic2->surface().image(), 0, 0);
        m_pic2->surface().keepImageAsPicture();
        if (m_fields.document)
            m_fields.document->insertPicture(m_pic2->surface().image());
    } else if (m_fields.mode == 1 && m_fields.editorPicture) {
        // The caller's font is preferred, and the designer's own serves when there is none. The
        // position comes from the caller's fields.
        const QFont pictureFont = m_fields.editorFont ? *m_fields.editorFont : m_font;
        gfx::drawExtrudedText(*m_fields.editorPicture, pictureFont, params(m_fields.tmpx, m_fields.tmpy));
        common::runPendingMessages();
    }
    close();
}

// Reads the names again from the install folder and also empties the name field. The list shows
// them capitalised, so the other methods pass a listed name through styleKey before looking it up.
void TextArtDesigner::fillStyleList()
{
    m_list->clear();
    m_text3->clear();
    for (const base::Text& name : TextArtStyles(m_fields.installFolder).names())
        m_list->addItem(qttext::toQString(common::CapitalizeFirst(name)));
}

void TextArtDesigner::selectStyle(int row)
{
    // A row outside the list gives a null item, and the name field then stays as it is.
    const QListWidgetItem* item = m_list->item(row);
    if (item)
        m_text3->setText(qttext::toQString(common::CapitalizeFirst(styleKey(qttext::fromQString(item->text())))));
}

// Loads a stored style into the controls. The name field is emptied first and filled again only
// when there is a name and the style file exists.
void TextArtDesigner::applyStyle(int row)
{
    m_text3->clear();
    const QListWidgetItem* item = m_list->item(row);
    const base::Text name = item ? styleKey(qttext::fromQString(item->text())) : base::Text();
    if (name.empty())
        return;
    const TextArtStyles styles(m_fields.installFolder);
    // With the error code, a failing file query counts as no file instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(styles.file(), error))
        return;
    m_text3->setText(qttext::toQString(common::CapitalizeFirst(name)));
    if (const auto values = styles.values(name)) {
        const std::vector<std::string>& v = *values;
        auto line = [&v](std::size_t n) -> const std::string* { return n < v.size() ? &v[n] : nullptr; };
        if (line(0))
            m_fonts->setEditText(qttext::toQString(base::TextView(*line(0))));
        QScrollBar* bars[] = { m_steps[0], m_steps[1], m_depth, m_size, m_colours[0], m_colours[1], m_colours[2],
            m_colours[3], m_colours[4], m_colours[5] };
        for (std::size_t i = 0; i < std::size(bars); ++i)
            if (line(i + 1))
                setWithin(bars[i], styleNumber(*line(i + 1)));
        for (int swatch = 2; swatch >= 1; --swatch)
            if (const std::string* colour = line(static_cast<std::size_t>(13 - swatch))) {
                const double value = base::leadingNumber(base::TextView(*colour));
                // A number that does not fit into three colour bytes is passed over, which leaves
                // the colour made from the bars.
                if (value >= 0 && value <= 0xFFFFFF)
                    setSwatch(swatch, static_cast<std::uint32_t>(base::roundToInt32(value)));
            }
        for (std::size_t i = 0; i < 3; ++i)
            if (line(13 + i))
                m_checks[i]->setChecked(textart::styleCheck(*line(13 + i)));
    }
    // setEditText above does not send activated, so the font name takes effect only here. The
    // redraw in it also shows the swatch colours set after the last bar.
    fontNameChosen();
}

// Saves the current controls under the typed name. A name that gives an empty key does nothing,
// and an existing style is replaced only after a confirmation.
void TextArtDesigner::storeStyle()
{
    const base::Text name = styleKey(qttext::fromQString(m_text3->text()));
    if (name.empty())
        return;
    const TextArtStyles styles(m_fields.installFolder);
    if (styles.contains(name)) {
        const base::Text button = languageText(32) + " : " + common::CapitalizeFirst(name);
        // Only the answer 7 goes on; any other leaves the stored style untouched.
        if (dialogs().confirm(button, languageText(18)) != 7)
            return;
    }
    TextArtStyle style;
    style.fontName = qttext::fromQString(m_fonts->currentText());
    style.stepX = m_steps[0]->value();
    style.stepY = m_steps[1]->value();
    style.depth = m_depth->value();
    style.size = m_size->value();
    for (std::size_t i = 0; i < 3; ++i) {
        // Bars 0 to 2 and swatch 1 are the secondary colour, bars 3 to 5 and swatch 2 the main
        // one. Both forms are stored, since a swatch loaded from a style can differ from its bars.
        style.secondary[i] = m_colours[i]->value();
        style.main[i] = m_colours[i + 3]->value();
    }
    style.mainColour = m_swatchColours[1];
    style.secondaryColour = m_swatchColours[0];
    style.bold = m_checks[0]->isChecked();
    style.italic = m_checks[1]->isChecked();
    style.underline = m_checks[2]->isChecked();
    styles.store(name, style);
    common::runPendingMessages();
    // Rebuilds the list so that a new name shows up; this empties the name field too.
    fillStyleList();
}

// Removes the style selected in the list, not the one typed in the name field. With no selection
// the key is empty and nothing happens.
void TextArtDesigner::deleteStyle()
{
    const QListWidgetItem* item = m_list->currentItem();
    const base::Text listed = item ? qttext::fromQString(item->text()) : base::Text();
    const base::Text name = styleKey(listed);
    if (name.empty())
        return;
    // The question shows the name as listed, while the removal below uses its key.
    if (dialogs().confirm(languageText(25) + " : " + listed, languageText(18)) != 7)
        return;
    TextArtStyles(m_fields.installFolder).remove(name);
    common::runPendingMessages();
    fillStyleList();
}

}
