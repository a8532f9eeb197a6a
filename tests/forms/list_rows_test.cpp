#include "forms/file_lists.h"
#include "forms/form.h"
#include "forms/list_box.h"

#include "support/list_rows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

QPoint tickBoxOf(const QListView& view, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = rowRect(view, row);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view).center();
}

void click(QListView& view, QPoint place) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place); }

// The rows as a person sees them: taken from the screen under an X server, else the view's own
// drawing.
QImage shownRows(QListView& view)
{
    QWidget& rows = *view.viewport();
    if (QGuiApplication::platformName() != "xcb")
        return rows.grab().toImage();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.window()));
    QApplication::processEvents();
    const QPoint at = rows.mapToGlobal(QPoint(0, 0));
    return view.screen()->grabWindow(0, at.x(), at.y(), rows.width(), rows.height()).toImage();
}

struct ShownList {
    ShownList()
    {
        list = form.add<forms::ListBox>("List1");
        list->resize(200, 150);
        form.resize(240, 200);
        for (const char* fruit : { "pomme", "poire", "prune" })
            list->addItem(fruit);
        form.show();
        QApplication::processEvents();
        view = listViewOf(*list);
        list->on("Click", [this](forms::Event&) { ++clicks; });
    }

    forms::Form form;
    forms::ListBox* list = nullptr;
    QListView* view = nullptr;
    int clicks = 0;
};

}

// With Style 1 the user's tick is Selected(i) and a Click; leaving the style takes every tick
// away and Selected(i) is the view's selection again.
TEST(ListRows, TicksAreTheSelectionOfStyleOne)
{
    ShownList s;
    s.list->setProperty("Style", 1);
    click(*s.view, tickBoxOf(*s.view, 1));
    EXPECT_TRUE(s.list->indexedProperty("Selected", 1).toBool());
    EXPECT_FALSE(s.list->indexedProperty("Selected", 0).toBool());
    EXPECT_EQ(s.list->listIndex(), 1);
    EXPECT_EQ(s.clicks, 1);
    s.list->setIndexedProperty("Selected", 2, true);
    EXPECT_EQ(rowIndex(*s.view, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    s.list->setProperty("Style", 0);
    EXPECT_FALSE(rowIndex(*s.view, 2).data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(s.list->indexedProperty("Selected", 1).toBool()); // the current row, selected
    EXPECT_FALSE(s.list->indexedProperty("Selected", 2).toBool());
    s.list->setProperty("Style", 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(s.list->indexedProperty("Selected", row).toBool()) << row;
}

// A multi-select list keeps every row the user clicks, and Selected(i) reads and sets the
// view's selection.
TEST(ListRows, MultiSelectKeepsEveryClickedRow)
{
    ShownList s;
    s.list->setProperty("MultiSelect", 1);
    click(*s.view, rowCenter(*s.view, 0));
    click(*s.view, rowCenter(*s.view, 2));
    EXPECT_TRUE(s.list->indexedProperty("Selected", 0).toBool());
    EXPECT_FALSE(s.list->indexedProperty("Selected", 1).toBool());
    EXPECT_TRUE(s.list->indexedProperty("Selected", 2).toBool());
    EXPECT_EQ(s.list->listIndex(), 2);
    s.list->setIndexedProperty("Selected", 0, false);
    s.list->setIndexedProperty("Selected", 1, true);
    EXPECT_FALSE(s.view->selectionModel()->isSelected(rowIndex(*s.view, 0)));
    EXPECT_TRUE(s.view->selectionModel()->isSelected(rowIndex(*s.view, 1)));
}

// Code that removes the current row or clears the list raises no Click; the user's click and
// ListIndex do, and Text picks a row whatever its case.
TEST(ListRows, OnlyChoicesRaiseClick)
{
    ShownList s;
    click(*s.view, rowCenter(*s.view, 1));
    EXPECT_EQ(s.clicks, 1);
    s.list->removeItem(1);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.list->listIndex(), 1); // the next row, "prune"
    s.list->setProperty("Text", "POMME");
    EXPECT_EQ(s.list->listIndex(), 0);
    EXPECT_EQ(s.clicks, 2);
    s.list->clear();
    EXPECT_EQ(s.clicks, 2);
    EXPECT_EQ(s.list->listIndex(), -1);
    EXPECT_EQ(s.view->model()->rowCount(), 0);
}

// A row's picture is drawn at the list's picture size.
TEST(ListRows, RowsShowTheirPictures)
{
    ShownList s;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    s.list->setPictureSize(QSize(16, 16));
    s.list->setItemPicture(1, QIcon(red));
    s.list->setItemPicture(7, QIcon(red)); // no such row: nothing changes
    EXPECT_TRUE(rowIndex(*s.view, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(rowIndex(*s.view, 1).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(s.view->iconSize(), QSize(16, 16));
    const QRect row = rowRect(*s.view, 1);
    // The screen shows the repaint once the server has drawn it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage shown = shownRows(*s.view);
        for (int x = row.left(); x < row.left() + 24; ++x)
            if (shown.pixelColor(x, row.center().y()) == QColor(Qt::red))
                return true;
        return false;
    }, 2000));
}

// The file list shows the matching files of its folder; a click picks one, Selected(i) names it.
TEST(ListRows, FileListPicksItsFiles)
{
    QTemporaryDir folder;
    for (const char* name : { "b.txt", "A.TXT", "c.dat" })
        std::ofstream(folder.filePath(name).toStdString()) << "x";
    QDir(folder.path()).mkdir("sous.txt");
    forms::Form form;
    auto* files = form.add<forms::FileListBox>("File1");
    files->resize(200, 150);
    files->setPath(qttext::fromQString(folder.path()));
    files->setPattern("*.txt");
    form.show();
    QApplication::processEvents();
    QListView& view = *listViewOf(*files);
    ASSERT_EQ(view.model()->rowCount(), 2);
    EXPECT_EQ(rowText(view, 0), "A.TXT");
    EXPECT_EQ(rowText(view, 1), "b.txt");
    int clicks = 0;
    files->on("Click", [&](forms::Event&) { ++clicks; });
    click(view, rowCenter(view, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(files->property("FileName").toText(), "b.txt");
    files->setIndexedProperty("Selected", 0, true);
    EXPECT_EQ(files->property("ListIndex").toInt(), 0);
    EXPECT_EQ(files->property("FileName").toText(), "A.TXT");
}

// A double click on a folder of the folder list makes it the Path.
TEST(ListRows, FolderListOpensTheDoubleClickedFolder)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("sous");
    forms::Form form;
    auto* folders = form.add<forms::DirListBox>("Dir1");
    folders->resize(200, 300);
    folders->setPath(qttext::fromQString(folder.path()));
    form.show();
    QApplication::processEvents();
    QListView& view = *listViewOf(*folders);
    const int last = view.model()->rowCount() - 1;
    ASSERT_TRUE(rowText(view, last).endsWith("sous"));
    EXPECT_EQ(folders->property("ListIndex").toInt(), last - 1);
    int changes = 0;
    folders->on("Change", [&](forms::Event&) { ++changes; });
    click(view, rowCenter(view, last));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rowCenter(view, last));
    EXPECT_EQ(folders->path(), qttext::fromQString(QDir(folder.filePath("sous")).canonicalPath()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(folders->property("ListIndex").toInt(), last);
}
