/*
 * Shows what a page is made of: a script run in the page returns its title, address and HTML with
 * those of its frames, and the result becomes a PageDocument, then a PageStructure, then tree
 * items. Each item carries its node's key, and a click uses that key to find the text in
 * m_structure. The tree and m_structure are therefore replaced together, in showStructure. Reading
 * the page ends in a callback, so the panel may be gone by the time the answer comes.
 */
#include "web/page_structure_panel.h"

#include "web/panel_common.h"
#include "web/web_view.h"
#include "base/text.h"
#include "common/pending_messages.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <map>

namespace web {

namespace {

// Walks the frames depth first; a frame of another site gives no document.
const char* const DocumentWalk = R"((function walk(w) {
    var r = { readable: false, title: '', address: '', html: '', frames: [] };
    try {
        var d = w.document;
        r.title = d.title;
        r.address = d.URL;
        r.html = d.documentElement ? d.documentElement.outerHTML : '';
        r.readable = true;
    } catch (e) {
        return r;
    }
    for (var i = 0; i < w.frames.length && i < 256; i++)
        r.frames.push(walk(w.frames[i]));
    return r;
})(window))";

// Missing values turn into false, empty strings and an empty list, so a result that is not a map
// gives an unreadable document without frames.
PageDocument documentOf(const QVariantMap& value)
{
    PageDocument document;
    // The script sets this flag after reading the other three values without an exception, so true
    // covers all of them.
    document.readable = value.value("readable").toBool();
    document.title = qttext::fromQString(value.value("title").toString());
    document.address = qttext::fromQString(value.value("address").toString());
    document.html = qttext::fromQString(value.value("html").toString());
    for (const QVariant& frame : value.value("frames").toList())
        document.frames.push_back(documentOf(frame.toMap()));
    return document;
}

}

void readPageDocument(WebView& view, std::function<void(PageDocument)> done)
{
    view.runScript(DocumentWalk, [done = std::move(done)](const QVariant& result) {
        done(documentOf(result.toMap()));
    });
}

PageStructurePanel::PageStructurePanel(std::function<void()> closed, QWidget* parent)
    : QWidget(parent)
    , m_closed(std::move(closed))
{
    setObjectName("Tsthtml");
    // A child widget lets its parent show through by default, and this panel lies over its
    // parent's content.
    setAutoFillBackground(true);
    hide();

    m_cadres8 = new controls::Cadres(this);
    m_cadres8->setGeometry(panel::pixels(70), panel::pixels(60), panel::pixels(15195), panel::pixels(7695));
    m_cadres8->setALCap(2);
    m_cadres8->setTitre(6000);
    m_cadres8->setMDCad(1);
    m_cadres8->setCaption(base::upperCase(common::languageText(333)));

    m_tstopt = new QTreeWidget(this);
    m_tstopt->setObjectName("Tstopt");
    m_tstopt->setHeaderHidden(true);
    m_tstopt->setGeometry(panel::pixels(960), panel::pixels(1380), panel::pixels(3015), panel::pixels(4020));
    connect(m_tstopt, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        clickNode(item->data(0, Qt::UserRole).toString());
    });

    m_tstsrc = new QPlainTextEdit(this);
    m_tstsrc->setObjectName("Tstsrc");
    QFont source("Courier New");
    source.setPointSizeF(11.25);
    source.setBold(true);
    m_tstsrc->setFont(source);
    m_tstsrc->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_tstsrc->setGeometry(panel::pixels(4140), panel::pixels(780), panel::pixels(5340), panel::pixels(4935));

    m_toolbar8 = new QToolButton(this);
    m_toolbar8->setObjectName("Toolbar8");
    m_toolbar8->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_toolbar8->setAutoRaise(true);
    m_toolbar8->setToolTip(qttext::toQString(common::languageText(2)));
    m_toolbar8->setGeometry(panel::pixels(440), panel::pixels(740), panel::pixels(600), panel::pixels(570));
    // The panel is already hidden and its box empty when m_closed runs. A direct call of
    // closePanel does not run m_closed.
    connect(m_toolbar8, &QToolButton::clicked, this, [this] {
        closePanel();
        if (m_closed)
            m_closed();
    });
}

void PageStructurePanel::layOutPanel()
{
    // Needs a parent widget, whose whole area the panel takes. The sizes below are computed in
    // twips from the new width and height, so this comes first.
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    const double w = panel::twipsOf(width());
    const double h = panel::twipsOf(height());
    // With a height of 600 pixels, 9000 twips, and the frame's top at 60 twips, 8880 twips or 592
    // pixels remain, which leaves 4 pixels free at the bottom.
    m_cadres8->resize(panel::pixels(w - 150), panel::pixels(h - panel::twipsOf(m_cadres8->y()) - 60));
    m_tstopt->resize(m_tstopt->width(), panel::pixels(h - 1680 - 80));
    m_tstsrc->resize(panel::pixels(w - panel::twipsOf(m_tstsrc->x()) - 390), panel::pixels(h - 960 - 180));
}

void PageStructurePanel::closePanel()
{
    // The tree and m_structure stay until the next showStructure.
    hide();
    m_tstsrc->clear();
}

void PageStructurePanel::buildPageStructureTree(WebView& view, std::function<void()> done)
{
    // Becomes null when the panel is destroyed; the callback then drops the document, and done is
    // not called either.
    QPointer<PageStructurePanel> self(this);
    readPageDocument(view, [self, done = std::move(done)](PageDocument document) {
        if (!self)
            return;
        self->showStructure(document);
        if (done)
            done();
    });
}

void PageStructurePanel::showStructure(const PageDocument& document)
{
    const auto text = [](int n) { return common::languageText(n); };
    // The texts are temporaries passed as views; they live until the call returns, and the
    // structure keeps copies.
    m_structure = buildPageStructure(document, text(323), text(324), text(325), text(326));
    m_tstopt->clear();
    std::map<base::Text, QTreeWidgetItem*> items;
    for (const PageStructureNode& node : m_structure.nodes) {
        // No node has an empty key, so a root's empty parent is not found and the item goes to the
        // top level.
        const auto parent = items.find(node.parent);
        auto* item = parent == items.end() ? new QTreeWidgetItem(m_tstopt) : new QTreeWidgetItem(parent->second);
        item->setText(0, qttext::toQString(node.text));
        item->setData(0, Qt::UserRole, qttext::toQString(node.key));
        items[node.key] = item;
    }
    // A second pass, so that items are opened once all their children exist.
    for (const PageStructureNode& node : m_structure.nodes)
        if (node.expanded)
            items[node.key]->setExpanded(true);
    emit treeBuilt();
}

void PageStructurePanel::clickNode(const QString& key)
{
    // Runs before the lookup, so that a rebuild of m_structure by one of these messages cannot
    // leave the iterator below dangling.
    common::runPendingMessages();
    const auto kept = m_structure.texts.find(qttext::fromQString(key));
    // Nodes without a text, such as PP, FP, the frames themselves and the parts of unreadable
    // documents, empty the box.
    m_tstsrc->setPlainText(kept == m_structure.texts.end() ? QString() : qttext::toQString(kept->second));
}

}
