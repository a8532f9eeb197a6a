#pragma once

// Tsthtml, the page analysis panel of the browser: the tree Tstopt of the
// page shown and its frames, and the box Tstsrc that shows the title, the
// address or the HTML of the node clicked; Toolbar8 closes it.

#include "web/page_structure.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QToolButton;
class QTreeWidget;

namespace controls {
class Cadres;
}

namespace web {

class WebView;

// Reads the document of a page and its frames, as far as the page may reach them.
void readPageDocument(WebView& view, std::function<void(PageDocument)> done);

class PageStructurePanel : public QWidget {
    Q_OBJECT
public:
    PageStructurePanel(std::function<void()> closed, QWidget* parent);

    // Rebuilds the tree and its texts from the document of view; done runs
    // once the tree is there.
    void buildPageStructureTree(WebView& view, std::function<void()> done = {});
    void showStructure(const PageDocument& document);
    void layOutPanel();
    // Hides the panel and empties the text box.
    void closePanel();

    QTreeWidget* tree() const { return m_tstopt; }
    QPlainTextEdit* textBox() const { return m_tstsrc; }
    QToolButton* closeButton() const { return m_toolbar8; }

signals:
    void treeBuilt();

private:
    void clickNode(const QString& key);

    std::function<void()> m_closed;
    controls::Cadres* m_cadres8 = nullptr;
    QTreeWidget* m_tstopt = nullptr;
    QPlainTextEdit* m_tstsrc = nullptr;
    QToolButton* m_toolbar8 = nullptr;
    PageStructure m_structure; // PageTexts and the nodes
};

}
