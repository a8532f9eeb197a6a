/*
 * Supplies the web server with a Lua output filter and the configuration that installs it. The
 * filter gathers the first buckets of a page, settles the charset, writes it into r.content_type
 * and only then lets bytes out. A charset from the header wins unless it equals the server's
 * default, next comes a meta element in the first 1024 bytes of HTML, last the UTF-8 test.
 */
#include "web/page_charset_filter.h"

#include "base/text_encoding.h"

namespace web {

std::string_view pageCharsetScript()
{
    // The raw string hands escapes such as \128 to Lua untouched. In the script, an idle yield
    // asks for the next bucket without output, and a nil bucket marks the end of the page. With
    // 8000-byte buckets, nine are held, 72000 bytes: 65536 are tested, but all go out. A test
    // piece ending in E2 82 loses these two bytes, because E2 opens a sequence of three. Pure
    // ASCII leaves the type unchanged.
    return R"lua(-- The charset of a page as it goes out: a page that names none is named UTF-8 when its first
-- bytes are UTF-8; else it goes out in the server's default. A charset the page names stays.
require "apache2"

-- How much of a page is held back to find out: as much as a browser looks at.
local examined = 65536
local serverDefault = "windows-1252"

-- The charset a meta element of the page's head names, or nil.
local function metaCharset(head)
    for tag in head:lower():gmatch("<meta[^>]*>") do
        local name = tag:match("charset%s*=%s*[\"']?%s*([%w%-_:.]+)")
        if name then
            return name
        end
    end
    return nil
end

-- Whether bytes hold more than ASCII and are UTF-8; with cut, a sequence cut at their end counts
-- as whole.
local function holdsUtf8(bytes, cut)
    if not bytes:find("[\128-\255]") then
        return false
    end
    if cut then
        for i = #bytes, math.max(1, #bytes - 2), -1 do
            local b = bytes:byte(i)
            if b >= 0xC0 then
                local length = b >= 0xF0 and 4 or (b >= 0xE0 and 3 or 2)
                if #bytes - i + 1 < length then
                    bytes = bytes:sub(1, i - 1)
                end
                break
            elseif b < 0x80 then
                break
            end
        end
    end
    return utf8.len(bytes) ~= nil
end

function page_charset(r)
    local kind = (r.content_type or ""):lower()
    local base = kind:match("^%s*([^;%s]+)")
    local named = kind:match("charset%s*=%s*[\"']?([%w%-_:.]+)")
    -- Other types, and a charset the page named itself (PHP names the default unless told), pass.
    if (base ~= "text/html" and base ~= "text/plain") or (named ~= nil and named ~= serverDefault) then
        return
    end
    coroutine.yield()
    -- The first bytes are held back until their charset is known, then the rest streams through.
    local held, size = {}, 0
    while bucket ~= nil do
        held[#held + 1] = bucket
        size = size + #bucket
        if size >= examined then
            break
        end
        coroutine.yield()
    end
    local head = table.concat(held)
    local more = bucket ~= nil
    local charset = base == "text/html" and metaCharset(head:sub(1, 1024)) or nil
    if charset == nil and holdsUtf8(head:sub(1, examined), more or #head > examined) then
        charset = "utf-8"
    end
    if charset ~= nil then
        r.content_type = base .. "; charset=" .. charset
    end
    coroutine.yield(head)
    while bucket ~= nil do
        coroutine.yield(bucket)
    end
end
)lua";
}

// The filter name pagecharset must match in both directives, and page_charset must be the script's
// function name. Without mod_lua the second block is skipped, so the server starts and sends its
// pages unfiltered.
std::string pageCharsetConfiguration(const std::filesystem::path& script)
{
    // The server reads its paths as the file system's own bytes.
    return "<IfModule !lua_module>\n"
           "    <IfFile /usr/lib/apache2/modules/mod_lua.so>\n"
           "        LoadModule lua_module /usr/lib/apache2/modules/mod_lua.so\n"
           "    </IfFile>\n"
           "</IfModule>\n"
           "<IfModule lua_module>\n"
           "    LuaOutputFilter pagecharset \""
        + base::pathUtf8(script).bytes()
        + "\" page_charset\n"
          "    SetOutputFilter pagecharset\n"
          "</IfModule>\n";
}

}
