-- Twin of event_dispatch.kivs: 200,000 events, each handed to the handler of its kind.
x, a, b, c, d = 1, 0, 0, 0, 0
local handlers = {
  [0] = function(v) a = a + 1 end,
  [1] = function(v) b = b + v end,
  [2] = function(v) c = c + math.fmod(v, 7) end,
  [3] = function(v) d = d - 1 end,
}
for i = 1, 200000 do
  x = math.fmod(x * 1103 + 12345, 65536)
  handlers[math.fmod(x, 4)](x)
end
for _, name in ipairs({ "x", "a", "b", "c", "d" }) do
  print(name .. "=" .. string.format("%d", _G[name]))
end
