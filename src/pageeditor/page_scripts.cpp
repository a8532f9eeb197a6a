#include "pageeditor/page_scripts.h"

#include "base/text.h"

namespace pageeditor {

namespace {

constexpr const char* ScriptLineBreak = "\r\n";

// The layers are found by their identifier, so that every engine shows and hides them.
constexpr const char* const Lines[] = {
    "var layerList = new Array();",
    "function MM_swapImgRestore() {",
    "  var a = document.MM_sr; if (!a) return; for (var i = 0; i < a.length && a[i].oSrc; i++) a[i].src = a[i].oSrc; }",
    "function MM_findObj(n, d) {",
    "  var x = null, i, p; if (!d) d = document;",
    "  if ((p = n.indexOf('?')) > 0 && parent.frames.length) { d = parent.frames[n.substring(p + 1)].document; n = n.substring(0, p); }",
    "  x = d[n]; if (!x && d.all) x = d.all[n]; for (i = 0; !x && d.forms && i < d.forms.length; i++) x = d.forms[i][n];",
    "  for (i = 0; !x && d.layers && i < d.layers.length; i++) x = MM_findObj(n, d.layers[i].document);",
    "  if (!x && d.getElementById) x = d.getElementById(n); return x; }",
    "function MM_swapImage() {",
    "  var a = arguments, i, x; document.MM_sr = new Array();",
    "  for (i = 0; i + 2 < a.length; i += 3) { x = MM_findObj(a[i]); if (x) { document.MM_sr.push(x); if (!x.oSrc) x.oSrc = x.src; x.src = a[i + 2]; } } }",
    "function clicklayer(name) { if (isVisible(name)) hideLayer(name); else showLayer(name); }",
    "function getLayer(name) { var e = document.getElementById(name); return e ? e.style : null; }",
    "function hideLayer(name) { var s = getLayer(name); if (s) s.visibility = 'hidden'; }",
    "function showLayer(name) { var s = getLayer(name); if (s) s.visibility = 'visible'; }",
    "function isVisible(name) { var s = getLayer(name); return !!s && s.visibility == 'visible'; }",
};

}

std::string pageScriptLines()
{
    std::string block;
    for (const char* line : Lines)
        block += std::string(line) + ScriptLineBreak;
    return block;
}

std::string withPageScripts(const std::string& document)
{
    const std::string lower = base::lowerCase(document);
    if (lower.find("function mm_swapimgrestore") != std::string::npos)
        return document;
    const auto headEnd = lower.find("</head>");
    if (headEnd != std::string::npos) {
        const auto scriptEnd = lower.substr(0, headEnd).find("</script>");
        if (scriptEnd != std::string::npos)
            return document.substr(0, scriptEnd) + pageScriptLines() + document.substr(scriptEnd);
    }
    const auto at = headEnd == std::string::npos ? 0 : headEnd;
    return document.substr(0, at) + "<script language=\"JavaScript\">" + ScriptLineBreak + pageScriptLines() + "</script>" + ScriptLineBreak
        + document.substr(at);
}

}
