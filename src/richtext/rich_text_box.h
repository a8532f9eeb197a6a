#pragma once

// RichTextBox: a QTextEdit whose content is kept as RTF. Properties Text (paragraphs joined by
// CR LF), SelStart, SelLength, SelText, TextRTF, SelRTF, BorderStyle, FileName (setting it loads
// the file); methods SaveFile, Find, SetFocus. The selection's formats are reached through the
// typed members below. Positions count a paragraph break as the two characters of CR LF.

#include "richtext/document.h"

#include "forms/control.h"

#include "base/file_descriptor.h"
#include "base/text_encoding.h"

#include <filesystem>
#include <optional>

class QImage;
class QTextCharFormat;
class QTextEdit;
class QTextCursor;

namespace richtext {

class RichTextBox : public forms::Control {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    std::string typeName() const override { return "RichTextBox"; }
    Control* createSibling(QWidget* parent) const override { return new RichTextBox(parent); }

    QTextEdit* editor() const { return m_editor; }

    base::Text text() const;
    // Plain text, without the formatting the box held before.
    void setText(base::TextView text);
    std::string rtf() const;
    // Text that is not RTF is shown as plain text.
    void setRtf(const std::string& rtf);

    int selectionStart() const;
    int selectionLength() const;
    // Start and length are held within the text.
    void select(int start, int length);
    base::Text selectedText() const;
    void replaceSelection(base::TextView text);
    std::string selectedRtf() const;
    void replaceSelectionRtf(const std::string& rtf);

    enum class Style { Italic, Bold, Underline, Strike, Bullet };
    // Nothing when the selection mixes both.
    std::optional<bool> selectionStyle(Style style) const;
    void setSelectionStyle(Style style, bool on);
    std::optional<std::uint32_t> selectionColour() const;
    void setSelectionColour(std::uint32_t colour);
    std::optional<base::Text> selectionFontName() const;
    void setSelectionFontName(base::TextView name);
    std::optional<double> selectionFontSize() const;
    // A size of 0 or less is refused.
    bool setSelectionFontSize(double points);
    void setSelectionAlignment(Alignment alignment);
    // Inserts a picture at the selection, replacing it.
    void insertPicture(const QImage& image);

    // Loads an RTF or plain-text file; false when it cannot be read.
    bool loadFile(const std::filesystem::path& path);
    bool loadFile(base::TextView) = delete; // base::fileNamePath() first
    bool loadFile(const std::string&) = delete; // base::fileNamePath() first
    // The same for a file already open; name is the FileName it gives.
    bool loadFile(const base::FileDescriptor& file, const std::filesystem::path& name);
    // Writes the content as RTF beside the file, then puts it in its place.
    bool saveFile(const std::filesystem::path& path) const;
    bool saveFile(base::TextView) const = delete;
    bool saveFile(const std::string&) const = delete;
    // The position of the first match at or after start, selected; -1 when none.
    int find(base::TextView text, int start, bool matchCase, bool wholeWord);

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    bool call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result) override;
    std::vector<std::string_view> ownPropertyNames() const override;
    // A click on the text area is the box's Click.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int toDocumentPosition(int textPosition) const;
    int toTextPosition(int documentPosition) const;
    void mergeFormat(const QTextCharFormat& format);
    void showLoaded(const std::string& bytes, const std::filesystem::path& name);

    QTextEdit* m_editor = nullptr;
    int m_borderStyle = 1;
    base::Text m_fileName;
};

}
