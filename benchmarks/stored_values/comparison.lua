-- Twin of comparison.kivs: comparisons stored in a variable and an element.
local t = { 0, 0, 0, 0 }
local a = 0
local p = 7
local s = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    a = a + 1
    local go = (p ~= a) and 1 or 0
    t[4] = (a < p) and 1 or 0
    s = s + go + t[4]
  end
end
print("s=" .. string.format("%d", s))
