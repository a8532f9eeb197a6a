/*
 * Returns a blank page whose uppercase HEAD tag is a spelling insertProgramMarker looks for.
 */
#include "web/page_skeleton.h"

namespace web {

std::string pageSkeleton()
{
    return "<HTML>\r\n<HEAD>\r\n<TITLE>Qar OS</TITLE>\r\n</HEAD>\r\n"
           "<BODY bgcolor=#FFFFFF text=#000000 vlink=#000000 alink=#000000 link=#000000 "
           "leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>\r\n\r\n</BODY>\r\n</HTML>";
}

}
