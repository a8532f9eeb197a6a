#pragma once

// Whole pages of the frame list: counting, removing, renumbering, copying,
// inserting and swapping pages, and page names and frame captions. Page P is
// every frame whose key begins with "P:". Most walks end at the first frame
// with an empty key, as if the list ended there; the others pass over it.

#include "layout/frame.h"

#include <string>
#include <string_view>

namespace layout {

struct Census {
    int count = 0;
    int highest = 0;
};

// Pages 1..255 in use up to the first frame without a key.
Census pageCensus(const FrameList& frames);
// Frame numbers 1..255 in use on page P.
Census frameCensus(const FrameList& frames, int page);

bool removePage(FrameList& frames, int page);
// The first frame whose key is P:N.
bool removeFrameByKey(FrameList& frames, int page, int number);
// Pages renumbered 1..count in their order; answers the count.
int renumberPages(FrameList& frames);
// The frames of page P renumbered 1..count in their order; answers the count.
int renumberFrames(FrameList& frames, int page);

// Copies of page S's frames appended as page T, each named name.
void appendPageCopy(FrameList& frames, int source, int target, base::TextView name);
// Every frame on page Q or above moves up one page.
void shiftPagesUp(FrameList& frames, int page);

// The name a page copy gets when none is given.
base::Text cloneName(int page);
// Page P copied after the highest page; the new page's number (0 for an empty list).
int copyPage(FrameList& frames, int page, base::TextView name);
// A copy of page P inserted as page Q, Q and the later pages moved up.
bool insertPageCopy(FrameList& frames, int source, int target, base::TextView name);
bool swapPages(FrameList& frames, int first, int second);

bool hasPage(const FrameList& frames, int page);
bool hasFrameKey(const FrameList& frames, int page, int number);
// The page of the first frame named name (letter case ignored); 0 for none.
int findPageByName(const FrameList& frames, base::TextView name);
base::Text pageName(const FrameList& frames, int page);
bool setPageName(FrameList& frames, int page, base::TextView name);
// The number of the first frame of page P with that caption (letter case ignored).
int findFrameByCaption(const FrameList& frames, int page, base::TextView caption);
base::Text frameCaption(const FrameList& frames, int page, int number);
bool setFrameCaption(FrameList& frames, int page, int number, base::TextView caption);

}
