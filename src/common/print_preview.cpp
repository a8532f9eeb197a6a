#include "common/print_preview.h"

#include "common/common_dialog.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "richtext/text_document.h"
#include "tarvel/factory.h"
#include "qttext/qt_text.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

constexpr int TwipsPerInch = 1440;
constexpr std::array<double, 5> Zooms = { 1.224744871391589, 1.0, 0.75, 0.5, 0.25 };

// The printer's printable area in twips.
QSizeF printableTwips(const QPrinter& printer)
{
    const QRectF points = printer.pageLayout().paintRect(QPageLayout::Point);
    return points.size() * 20;
}

// Pages the document on a page of pageTwips less the margins, in pixels of the screen.
QRectF textRectPixels(QTextDocument& document, QSizeF pageTwips)
{
    const QRectF text(PrintMarginLeft * TwipsPerInch / double(forms::twipsPerPixel), PrintMarginTop * TwipsPerInch / double(forms::twipsPerPixel),
        std::max(1.0, (pageTwips.width() - (PrintMarginLeft + PrintMarginRight) * TwipsPerInch) / forms::twipsPerPixel),
        std::max(1.0, (pageTwips.height() - (PrintMarginTop + PrintMarginBottom) * TwipsPerInch) / forms::twipsPerPixel));
    document.setPageSize(text.size());
    return text;
}

int pageCountOf(QTextDocument& document)
{
    return document.isEmpty() ? 1 : std::max(1, document.pageCount());
}

void drawPage(QTextDocument& document, QPainter& painter, const QRectF& text, int page)
{
    painter.save();
    painter.translate(text.left(), text.top() - (page - 1) * text.height());
    const QRectF clip(0, (page - 1) * text.height(), text.width(), text.height());
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

class PreviewWindow : public CommonDialog {
public:
    explicit PreviewWindow(const Frmimp& fields)
        : CommonDialog("Frmimp", 13575, 8655, 13140, 8190)
        , m_fields(fields)
    {
        const int texts[4] = { 2, 43, 138, 137 };
        for (int i = 0; i < 4; ++i) {
            m_buttons[i] = addButton(("Label1_" + std::to_string(i)).c_str(), 600 + 1560 * i, 600, 1455, 330);
            m_buttons[i]->setCaption(CapitalizeFirst(languageText(texts[i])));
        }
        m_buttons[0]->on("Click", [this](forms::Event&) { closeDialog(); });
        m_buttons[1]->on("Click", [this](forms::Event&) { print(); });
        m_buttons[2]->on("Click", [this](forms::Event&) { zoom(-1); });
        m_buttons[3]->on("Click", [this](forms::Event&) { zoom(1); });
        m_pages = new QComboBox(this);
        m_pages->setObjectName("CboPageNo");
        m_pages->setGeometry(6840 / forms::twipsPerPixel, 600 / forms::twipsPerPixel, 700 / forms::twipsPerPixel, 330 / forms::twipsPerPixel);
        connect(m_pages, &QComboBox::activated, this, [this](int index) { showPage(index + 1); });
        m_viewport = new QScrollArea(this);
        m_viewport->setObjectName("PicZ");
        m_viewport->setGeometry(600 / forms::twipsPerPixel, 1020 / forms::twipsPerPixel, (12090 + 180) / forms::twipsPerPixel, (6825 + 180) / forms::twipsPerPixel);
        m_viewport->setBackgroundRole(QPalette::Base);
        m_picture = new QLabel;
        m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_viewport->setWidget(m_picture);
        // The window's own copy of the document.
        m_text1 = new QTextDocument(this);
        m_text1->setObjectName("Text1");
    }

    ~PreviewWindow() override
    {
        // The skin lets go of the page list before it goes.
        m_comboSkin.reset();
    }

    // The load: the copy of the caller's text, its pages, page 1 at level 2, the skin.
    void load(const Frmimp::Source& source)
    {
        if (source)
            source(m_fields.oui1, *m_text1, m_back);
        QPrinter printer;
        m_pageTwips = printableTwips(printer);
        m_text = textRectPixels(document(), m_pageTwips);
        const int count = pageCountOf(document());
        for (int n = 1; n <= count; ++n)
            m_pages->addItem(QString::number(n));
        m_pages->setCurrentIndex(0);
        showPage(1);
        roundCorners();
        attachComboSkin();
    }

    int pageCount() const { return m_pages->count(); }
    QTextDocument& document() const { return *m_text1; }
    int zoomLevel() const { return m_level; }

    void showPage(int page)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QSize size(static_cast<int>(m_pageTwips.width() / forms::twipsPerPixel), static_cast<int>(m_pageTwips.height() / forms::twipsPerPixel));
        m_master = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_master.fill(m_back);
        QPainter painter(&m_master);
        drawPage(document(), painter, m_text, std::clamp(page, 1, pageCountOf(document())));
        painter.end();
        layOutLevel();
        QApplication::restoreOverrideCursor();
    }

    void zoom(int direction)
    {
        const int level = m_level + direction;
        if (level < 1 || level > 5)
            return;
        m_level = level;
        layOutLevel();
    }

private:
    void attachComboSkin()
    {
        m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
        if (!m_comboSkin)
            return;
        m_comboSkin->p_OParentObj(this);
        m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(m_fields.skinPictureFolder / "116.bmp")));
        m_comboSkin->p_FrameColor(0x808080);
        m_comboSkin->p_FrameHighLite(0x808080);
        m_comboSkin->p_FrameStyle(tarvel::FrameFlat);
        m_comboSkin->Attatch_ComboBox();
    }

    void layOutLevel()
    {
        const double factor = Zooms[m_level - 1];
        const QSize size(static_cast<int>(std::nearbyint(m_master.width() * factor)), static_cast<int>(std::nearbyint(m_master.height() * factor)));
        m_picture->setPixmap(QPixmap::fromImage(m_master.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        m_picture->resize(size);
        m_viewport->horizontalScrollBar()->setValue(0);
        m_viewport->verticalScrollBar()->setValue(0);
    }

    void print()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(qttext::toQString(languageText(43)));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setMinMax(1, pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return;
        Frmimp::printPages(document(), printer, printer.fromPage(), printer.toPage());
        m_text = textRectPixels(document(), m_pageTwips);
    }

    const Frmimp& m_fields;
    QTextDocument* m_text1 = nullptr;
    QColor m_back = Qt::white;
    std::unique_ptr<tarvel::_clsRCMCombo> m_comboSkin;
    std::array<controls::FlatBtn*, 4> m_buttons {};
    QComboBox* m_pages = nullptr;
    QScrollArea* m_viewport = nullptr;
    QLabel* m_picture = nullptr;
    QImage m_master;
    QSizeF m_pageTwips;
    QRectF m_text;
    int m_level = 2;
};

}

Frmimp& Frmimp::instance()
{
    static Frmimp preview;
    return preview;
}

void Frmimp::setSource(std::int16_t number, Source source)
{
    if (number >= 0 && number < static_cast<int>(m_sources.size()))
        m_sources[number] = std::move(source);
}

int Frmimp::printPages(QTextDocument& document, QPrinter& printer, int from, int to)
{
    const QRectF text = textRectPixels(document, printableTwips(printer));
    const int count = document.isEmpty() ? 0 : pageCountOf(document);
    const int first = std::max(1, from);
    const int last = to <= 0 || to < first ? count : std::min(to, count);
    if (count == 0 || first > count)
        return 0;
    QPainter painter(&printer);
    // The page is laid out in screen pixels; the printer draws it at its own resolution.
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    int printed = 0;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        drawPage(document, painter, text, page);
        ++printed;
    }
    return printed;
}

Frmimp::Source Frmimp::rtfSource(std::function<std::string()> rtf, bool dropDocMarks)
{
    return [rtf = std::move(rtf), dropDocMarks](std::int16_t, QTextDocument& document, QColor& back) {
        back = Qt::white;
        std::string source = rtf ? rtf() : std::string();
        if (dropDocMarks)
            for (auto at = source.find("[doc]"); at != std::string::npos; at = source.find("[doc]", at))
                source.erase(at, 5);
        richtext::setRtf(document, source);
    };
}

void Frmimp::Show()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PreviewWindow window(*this);
    window.load(oui >= 0 && oui < static_cast<int>(m_sources.size()) ? m_sources[oui] : Source());
    QApplication::restoreOverrideCursor();
    window.showModal();
}

}
