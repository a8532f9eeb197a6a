/*
 * Fills two list controls from the file system, one with folders and one with files. In both,
 * setPath() turns the text into a clean absolute path, refuses it if it is no folder, stores it
 * and calls refresh(), which empties the list and rebuilds it from the disk; nothing here watches
 * the disk between those calls. The folder list also keeps full paths in m_entryPaths, row for row
 * with the items shown, and opening a row sends its path back through setPath().
 */
#include "forms/file_lists.h"

#include "forms/list_items_model.h"

#include <QDir>
#include <QKeyEvent>
#include <QListView>

namespace forms {

namespace {

// Relative text is taken from the process's current folder, and cleanPath() works on the text
// alone: /usr/share/../lib becomes /usr/lib. A null string stands for "no such folder".
QString canonicalFolder(base::TextView path)
{
    const QFileInfo info(qttext::toQString(path));
    return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

// "*.*" means every file, as "*" does.
QStringList nameFilters(base::TextView pattern)
{
    QStringList filters;
    // "*.txt; *.*" gives "*.txt" and "*"; the change matters because QDir takes the dot in "*.*"
    // literally and would leave out names without one.
    for (const QString& part : qttext::toQString(pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        filters << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return filters.isEmpty() ? QStringList { QStringLiteral("*") } : filters;
}

}

DirListBox::DirListBox(QWidget* parent)
    : ListViewControl(parent)
{
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { open(index.row()); });
    setPath(qttext::fromQString(QDir::currentPath()));
}

bool DirListBox::setPath(base::TextView path)
{
    const QString folder = canonicalFolder(path);
    if (folder.isEmpty()) {
        reportError("Path not found");
        return false;
    }
    // The path may be an entry of m_entryPaths, as it is from open(), and refresh() clears that
    // vector, so only the copy in folder is used from here on.
    const base::Text newPath = qttext::fromQString(folder);
    const bool changed = newPath != m_path;
    m_path = newPath;
    refresh();
    // Raised last, so that a handler finds the new path and list; setting the same folder again
    // rereads it without the event.
    if (changed)
        raiseEvent("Change");
    return true;
}

void DirListBox::refresh()
{
    m_items->clear();
    m_entryPaths.clear();
    QStringList ancestors;
    // Climbs to the root, where cdUp() fails; prepending puts the root first. For /usr/share the
    // rows are "/", "usr" and "share", indented by 0, 2 and 4 spaces, and the sub-folders follow
    // at 6.
    for (QDir dir(qttext::toQString(m_path));; ) {
        ancestors.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : ancestors) {
        const QString name = folder == QLatin1String("/") ? folder : QFileInfo(folder).fileName();
        m_items->insert(m_items->count(), FoldedText(QString(depth * 2, QLatin1Char(' ')) + name));
        m_entryPaths.push_back(qttext::fromQString(folder));
        ++depth;
    }
    // Done before the sub-folders are added, while the last row is still m_path itself: row 2 for
    // /usr/share.
    setCurrentRow(m_items->count() - 1);
    const QDir current(qttext::toQString(m_path));
    for (const QFileInfo& sub : current.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        m_items->insert(m_items->count(), FoldedText(QString(depth * 2, QLatin1Char(' ')) + sub.fileName()));
        m_entryPaths.push_back(qttext::fromQString(sub.absoluteFilePath()));
    }
}

void DirListBox::open(int row)
{
    if (row >= 0 && static_cast<std::size_t>(row) < m_entryPaths.size())
        setPath(m_entryPaths[static_cast<std::size_t>(row)]);
}

Value DirListBox::indexedProperty(std::string_view name, int index) const
{
    // List gives the full path, not the indented name shown, so it can be assigned to Path as it
    // is.
    if (equalsIgnoringCase(name, "List") && index >= 0 && static_cast<std::size_t>(index) < m_entryPaths.size())
        return m_entryPaths[static_cast<std::size_t>(index)];
    return {};
}

bool DirListBox::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "Refresh")) {
        refresh();
        return Control::call(method, args, result);
    }
    return Control::call(method, args, result);
}

bool DirListBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Path")) out = m_path;
    else if (is("ListCount")) out = static_cast<int>(m_entryPaths.size());
    else if (is("ListIndex")) out = currentRow();
    else return false;
    return true;
}

bool DirListBox::setOwnProperty(std::string_view name, const Value& v)
{
    if (equalsIgnoringCase(name, "Path")) {
        setPath(v.toText());
        return true;
    }
    if (equalsIgnoringCase(name, "ListIndex")) {
        setCurrentRow(v.toInt());
        return true;
    }
    return false;
}

std::vector<std::string_view> DirListBox::ownPropertyNames() const
{
    return { "Path" };
}

FileListBox::FileListBox(QWidget* parent)
    : ListViewControl(parent)
{
    connect(m_view, &QAbstractItemView::clicked, this, [this] { raiseEvent("Click"); });
    setPath(qttext::fromQString(QDir::currentPath()));
}

bool FileListBox::setPath(base::TextView path)
{
    const QString folder = canonicalFolder(path);
    if (folder.isEmpty()) {
        reportError("Path not found");
        return false;
    }
    m_path = qttext::fromQString(folder);
    refresh();
    return true;
}

void FileListBox::setPattern(base::TextView pattern)
{
    // Kept as given, so Pattern reads back unchanged; nameFilters() splits it at each refresh().
    m_pattern = base::Text(pattern);
    refresh();
}

void FileListBox::refresh()
{
    m_items->clear();
    const QDir folder(qttext::toQString(m_path));
    // entryList() gives bare names, so List and FileName carry no folder.
    for (const QString& file : folder.entryList(nameFilters(m_pattern), QDir::Files, QDir::Name | QDir::IgnoreCase))
        m_items->insert(m_items->count(), FoldedText(file));
}

Value FileListBox::indexedProperty(std::string_view name, int index) const
{
    if (index < 0 || index >= m_items->count())
        return {};
    if (equalsIgnoringCase(name, "List"))
        return qttext::fromQString(m_items->text(index));
    if (equalsIgnoringCase(name, "Selected"))
        return isRowSelected(index);
    return {};
}

bool FileListBox::setIndexedProperty(std::string_view name, int index, const Value& value)
{
    if (index < 0 || index >= m_items->count() || !equalsIgnoringCase(name, "Selected"))
        return false;
    setRowSelected(index, value.toBool());
    // FileName reads the current row and needs it selected, so selecting row 2 here also makes it
    // current; otherwise FileName could still speak of another row.
    if (value.toBool())
        setCurrentRow(index);
    return true;
}

bool FileListBox::call(std::string_view method, std::vector<Value>& args, Value& result)
{
    if (equalsIgnoringCase(method, "Refresh"))
        refresh();
    return Control::call(method, args, result);
}

bool FileListBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Path")) out = m_path;
    else if (is("Pattern")) out = m_pattern;
    else if (is("FileName")) {
        // A row can be current without being selected; that gives an empty name, as does a
        // negative row.
        const int current = currentRow();
        out = current >= 0 && isRowSelected(current) ? qttext::fromQString(m_items->text(current)) : base::Text();
    } else if (is("ListCount")) out = m_items->count();
    else if (is("ListIndex")) out = currentRow();
    else return false;
    return true;
}

bool FileListBox::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Path")) setPath(v.toText());
    else if (is("Pattern")) setPattern(v.toText());
    else if (is("ListIndex")) setCurrentRow(v.toInt());
    else return false;
    return true;
}

std::vector<std::string_view> FileListBox::ownPropertyNames() const
{
    return { "Pattern", "Path" };
}

}
