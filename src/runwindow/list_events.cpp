#include "runwindow/list_events.h"

#include "base/text_encoding.h"
#include "runwindow/handler_tag.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/lists/drives.h"
#include "runwindow/statements/lists/linked_tag.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

#include <string>

namespace runwindow {

namespace {

// The handler part of a linked tag: the tag without its link and separator.
void forwardLinkedTag(RunWindow& window, const std::string& tag)
{
    if (tag.size() > 2)
        window.session().forwardTag(std::string_view(tag).substr(2));
}

// Element d - 1 of the linked array, when d names one that exists.
forms::Control* linkedElement(const RunWindow& window, int linkedKind, const std::string& tag)
{
    const int d = linkNumber(tag);
    return d > 0 ? window.element(linkedKind, d - 1) : nullptr;
}

void follow(forms::Control* list, const forms::Control& leader)
{
    if (!list)
        return;
    setProperty(list, "Path", textProperty(&leader, "Path"));
    refresh(list);
}

}

void folderChanged(RunWindow& window, forms::Control& folders, int fileKind)
{
    if (!window.firstActivationDone())
        return;
    if (folders.tag().empty())
        return;
    follow(linkedElement(window, fileKind, folders.tag().bytes()), folders);
    forwardLinkedTag(window, folders.tag().bytes());
}

void driveChosen(RunWindow& window, forms::Control& drives, int folderKind, int fileKind)
{
    if (textProperty(&drives, "Text").empty()) {
        const std::string installDrive = driveOf(base::fileNameText(window.installFolder()).bytes());
        setProperty(&drives, "Text", installDrive.empty() ? std::string("/") : installDrive);
    }
    if (drives.tag().empty())
        return;
    if (forms::Control* folders = linkedElement(window, folderKind, drives.tag().bytes())) {
        // Setting the path raises the folder list's own Change, which moves its file list.
        setProperty(folders, "Path", driveOf(textProperty(&drives, "Text")));
        refresh(folders);
        if (!folders->tag().empty())
            follow(linkedElement(window, fileKind, folders->tag().bytes()), *folders);
    }
    forwardLinkedTag(window, drives.tag().bytes());
}

}
