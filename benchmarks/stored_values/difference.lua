-- Twin of difference.kivs: differences stored in a variable and an element.
local t = { 0, 0, 0, 0 }
local a = 0
local p = 7
local s = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    a = a + 1
    local go = p - a
    t[4] = a - p
    s = s + go + t[4]
  end
end
print("s=" .. string.format("%d", s))
