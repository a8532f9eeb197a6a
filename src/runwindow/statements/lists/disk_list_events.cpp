#include "runwindow/statements/lists/disk_list_events.h"

#include "base/number_text.h"
#include "base/text_encoding.h"
#include "runwindow/control_kind.h"
#include "runwindow/statements/lists/drives.h"
#include "runwindow/statements/lists/linked_tag.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_host.h"

#include "forms/control.h"

#include <string>

namespace runwindow {

namespace {

// The handler part of a linked tag: the tag without its link and separator.
void runLinkedTag(StatementHost& host, const base::Text& tag)
{
    if (tag.size() > 2)
        host.runTagProcedure(tag.substr(2));
}

// Element d - 1 of the linked array, when d names one that exists.
forms::Control* linkedElement(const StatementHost& host, int linkedKind, const base::Text& tag)
{
    const int d = linkNumber(tag);
    return d > 0 ? host.element(linkedKind, d - 1) : nullptr;
}

void follow(forms::Control* list, const forms::Control& leader)
{
    if (!list)
        return;
    setProperty(list, "Path", textProperty(&leader, "Path"));
    refresh(list);
}

}

bool driveListEvent(StatementHost& host, forms::Control& drives, int kind, const forms::Event& event)
{
    if (event.name != "Click")
        return true;
    const bool sheet = kind == kind::Drive;
    if (textProperty(&drives, "Text").empty()) {
        const base::Text installDrive = driveOf(base::fileNameText(host.installFolder()));
        setProperty(&drives, "Text", installDrive.empty() ? base::Text("/") : installDrive);
    }
    if (drives.tag().empty())
        return true;
    if (forms::Control* folders = linkedElement(host, sheet ? kind::DirF : kind::DirFF, drives.tag())) {
        // Setting the path raises the folder list's own Change, which moves its file list.
        setProperty(folders, "Path", driveOf(textProperty(&drives, "Text")));
        refresh(folders);
        if (!folders->tag().empty())
            follow(linkedElement(host, sheet ? kind::File : kind::FileF, folders->tag()), *folders);
    }
    runLinkedTag(host, drives.tag());
    return true;
}

bool folderListEvent(StatementHost& host, forms::Control& folders, int kind, const forms::Event& event)
{
    if (event.name != "Change" || !host.firstActivationDone() || folders.tag().empty())
        return true;
    follow(linkedElement(host, kind == kind::DirF ? kind::File : kind::FileF, folders.tag()), folders);
    runLinkedTag(host, folders.tag());
    return true;
}

bool fileListEvent(StatementHost& host, forms::Control& files, int, const forms::Event& event)
{
    if (event.name == "DblClick" && !trimSpaces(textProperty(&files, "FileName")).empty())
        host.runTagProcedure(files.tag());
    return true;
}

}
