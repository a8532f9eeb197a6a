#pragma once

// The folder and file lists of the forms.
//
// DirListBox: the folders from the root down to Path, then Path's sub-folders (hidden ones left
// out); opening an entry (double click, Enter) makes it the Path. Path (an existing folder; any
// other text is refused), ListCount, ListIndex, List(i); Refresh reads the folder again. Change
// when Path changes, by the user or by code.
//
// FileListBox: the plain files of Path (no folders, no hidden files) whose names match Pattern
// ("*.txt", "*.*"; several patterns separated by ";", matched without regard to case), by name.
// Path, Pattern, FileName (the entry chosen, "" when none), ListCount, ListIndex, List(i),
// Selected(i); Refresh. Click when the user picks an entry, DblClick.

#include "forms/list_view_control.h"

namespace forms {

class DirListBox : public ListViewControl {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "DirListBox"; }
    Control* createSibling(QWidget* parent) const override { return new DirListBox(parent); }

    const base::Text& path() const { return m_path; }
    // False, and nothing changed, for a text that names no folder.
    bool setPath(base::TextView path);
    void refresh();

    Value indexedProperty(std::string_view name, int index) const override;
    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void open(int row);

    base::Text m_path;
    std::vector<base::Text> m_entryPaths;
};

class FileListBox : public ListViewControl {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "FileListBox"; }
    Control* createSibling(QWidget* parent) const override { return new FileListBox(parent); }

    const base::Text& path() const { return m_path; }
    bool setPath(base::TextView path);
    void setPattern(base::TextView pattern);
    void refresh();

    Value indexedProperty(std::string_view name, int index) const override;
    bool setIndexedProperty(std::string_view name, int index, const Value& value) override;
    bool call(std::string_view method, std::vector<Value>& args, Value& result) override;

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    base::Text m_path;
    base::Text m_pattern { "*.*" };
};

}
