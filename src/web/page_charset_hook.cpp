/*
 * Supplies the web server with a Lua script for its fixups phase, and the configuration that hooks
 * it in. The script opens the requested file itself, inspects its start and changes only
 * r.content_type, leaving the sending of the body to the server. It steps aside for requests that
 * have a handler, for types other than HTML and plain text, and for files it cannot open.
 */
#include "web/page_charset_hook.h"

#include "base/text_encoding.h"

namespace web {

std::string_view pageCharsetScript()
{
    // Every path returns DECLINED, so other fixup hooks still run. One byte is read beyond the
    // 65536 to learn whether the file goes on: only then may a sequence broken at the end be
    // forgiven, while a file of exactly 65536 bytes must end on a whole character. Reading an
    // empty file gives nil, which becomes an empty string and leaves the type as it was.
    return R"lua(-- The charset of a page served as a file, named where the page names none.
require "apache2"

-- How much of a page is read to find out: as much as a browser looks at.
local examined = 65536

-- The charset a meta element of the page's head names, or nil.
local function namedCharset(head)
    local lower = head:lower()
    for tag in lower:gmatch("<meta[^>]*>") do
        local name = tag:match("charset%s*=%s*[\"']?%s*([%w%-_:.]+)")
        if name then
            return name
        end
    end
    return nil
end

-- Whether bytes hold more than ASCII and are UTF-8; a sequence cut at the end of what was read
-- (when there is more) counts as whole.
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
    if (r.handler ~= nil and r.handler ~= "") or r.filename == nil then
        return apache2.DECLINED
    end
    local kind = r.content_type
    if kind == nil or kind:lower():find("charset", 1, true) then
        return apache2.DECLINED
    end
    local base = kind:lower():match("^%s*([^;%s]+)")
    if base ~= "text/html" and base ~= "text/plain" then
        return apache2.DECLINED
    end
    local file = io.open(r.filename, "rb")
    if file == nil then
        return apache2.DECLINED
    end
    local bytes = file:read(examined) or ""
    local more = file:read(1) ~= nil
    file:close()
    local charset = base == "text/html" and namedCharset(bytes:sub(1, 1024)) or nil
    if charset == nil and holdsUtf8(bytes, more) then
        charset = "utf-8"
    end
    if charset ~= nil then
        r.content_type = base .. "; charset=" .. charset
    end
    return apache2.DECLINED
end
)lua";
}

// Loads the module only if the server has not done so already and the library exists. The name
// after the script path must stay that of the script's global function, page_charset.
std::string pageCharsetConfiguration(const std::filesystem::path& script)
{
    // The server reads its paths as the file system's own bytes.
    return "<IfModule !lua_module>\n"
           "    <IfFile /usr/lib/apache2/modules/mod_lua.so>\n"
           "        LoadModule lua_module /usr/lib/apache2/modules/mod_lua.so\n"
           "    </IfFile>\n"
           "</IfModule>\n"
           "<IfModule lua_module>\n"
           "    LuaHookFixups \""
        + base::pathUtf8(script).bytes()
        + "\" page_charset\n"
          "</IfModule>\n";
}

}
