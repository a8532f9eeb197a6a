#pragma once

// The questions the page editor asks: confirmations, names and the kind of
// a new site, and its messages. The common dialogs answer them; tests give
// their own answers.

#include "pageeditor/element_markup.h"

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pageeditor {

class PageEditorDialogs {
public:
    virtual ~PageEditorDialogs() = default;
    // A confirmation whose button carries caption; true when it was pressed.
    virtual bool confirm(base::TextView caption) = 0;
    // 6 blank site, 7 site from a model, anything else cancelled.
    virtual int chooseSiteKind() = 0;
    // A name; nothing when the entry was not validated.
    virtual std::optional<base::Text> askName(base::TextView label, base::TextView initial) = 0;
    // Interface text n in the message box.
    virtual void showText(int n) = 0;
    // A colour chosen from initial, the chooser's memory kept in folder;
    // nothing when the chooser was closed without one.
    virtual std::optional<std::int32_t> chooseColour(base::TextView folder, std::int32_t initial)
    {
        (void)folder;
        (void)initial;
        return std::nullopt;
    }
    // The HTML of a paragraph built by the paragraph dialog, empty for none.
    virtual std::string paragraphHtml() { return {}; }
    // The character reference of a chosen special character, empty for none.
    virtual std::string specialCharacter() { return {}; }
    // The choice dialog in layout typ, captions[i] on the button that answers
    // 6 + i; the answer, 0 when closed without one.
    virtual int choose(int typ, const std::vector<base::Text>& captions)
    {
        (void)typ;
        (void)captions;
        return 0;
    }
    // The element dialogs, their colour memory and pictures in folder; nothing
    // when closed without confirming.
    virtual std::optional<PageProperties> pageProperties(base::TextView folder)
    {
        (void)folder;
        return std::nullopt;
    }
    // A picture of folder, by its file name.
    virtual std::optional<base::Text> choosePicture(base::TextView folder)
    {
        (void)folder;
        return std::nullopt;
    }
    virtual std::optional<PictureAttributes> pictureAttributes(base::TextView picture)
    {
        (void)picture;
        return std::nullopt;
    }
    // A page of folder, by its file name; empty for none.
    virtual base::Text choosePage(base::TextView folder)
    {
        (void)folder;
        return {};
    }
    // The table builder, exporting "tableau.tab" into folder; true when it did.
    virtual bool buildTable(base::TextView folder)
    {
        (void)folder;
        return false;
    }
    virtual std::optional<InlineFrame> inlineFrame(base::TextView folder)
    {
        (void)folder;
        return std::nullopt;
    }
    virtual std::optional<Rollover> rollover(base::TextView folder)
    {
        (void)folder;
        return std::nullopt;
    }
    virtual std::optional<Layer> layer(base::TextView folder)
    {
        (void)folder;
        return std::nullopt;
    }
};

// The system's own dialogs.
class CommonPageEditorDialogs : public PageEditorDialogs {
public:
    // The picture picker and the table builder keep their work files under installFolder,
    // whose "tarvel" folder holds the dialogs' skin pictures.
    explicit CommonPageEditorDialogs(std::filesystem::path installFolder);

    bool confirm(base::TextView caption) override;
    int chooseSiteKind() override;
    std::optional<base::Text> askName(base::TextView label, base::TextView initial) override;
    void showText(int n) override;
    std::optional<std::int32_t> chooseColour(base::TextView folder, std::int32_t initial) override;
    std::string paragraphHtml() override;
    std::string specialCharacter() override;
    int choose(int typ, const std::vector<base::Text>& captions) override;
    std::optional<PageProperties> pageProperties(base::TextView folder) override;
    std::optional<base::Text> choosePicture(base::TextView folder) override;
    std::optional<PictureAttributes> pictureAttributes(base::TextView picture) override;
    base::Text choosePage(base::TextView folder) override;
    bool buildTable(base::TextView folder) override;
    std::optional<InlineFrame> inlineFrame(base::TextView folder) override;
    std::optional<Rollover> rollover(base::TextView folder) override;
    std::optional<Layer> layer(base::TextView folder) override;

private:
    std::filesystem::path m_installFolder;
};

}
