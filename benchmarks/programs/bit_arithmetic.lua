-- Twin of bit_arithmetic.kivs: bits of 16-bit numbers, one at a time: the count of ones,
-- the exclusive or of two numbers, the bits in reverse order and the Gray code there and back.
local function uns(v)
  local n = 0
  for _ = 1, 16 do
    n = n + (v & 1)
    v = v >> 1
  end
  return n
end

local function ou_exclusif(a, b)
  local r, poids = 0, 1
  for _ = 1, 16 do
    if (a & 1) ~= (b & 1) then r = r + poids end
    a, b, poids = a >> 1, b >> 1, poids << 1
  end
  return r
end

local function inverse(v)
  local r = 0
  for _ = 1, 16 do
    r = (r << 1) | (v & 1)
    v = v >> 1
  end
  return r
end

local function de_gray(g)
  local r, bit = 0, 0
  for p = 15, 0, -1 do
    bit = bit ~ ((g >> p) & 1)
    r = r | (bit << p)
  end
  return r
end

local total_uns, ou_x, inverses, gray, retrouves, palindromes = 0, 0, 0, 0, 0, 0
local x, y = 1, 7
for i = 1, 40000 do
  x = (x * 1103 + 12345) % 65536
  y = (y * 75 + 74) % 65536
  total_uns = total_uns + uns(x)
  ou_x = (ou_x + ou_exclusif(x, y)) % 1000003
  local r = inverse(x)
  inverses = (inverses + r) % 1000003
  if r == x then palindromes = palindromes + 1 end
  local g = ou_exclusif(x, x >> 1)
  gray = (gray + g) % 1000003
  if de_gray(g) == x then retrouves = retrouves + 1 end
end
print("uns=" .. total_uns)
print("ou_x=" .. ou_x)
print("inverses=" .. inverses)
print("gray=" .. gray)
print("retrouves=" .. retrouves)
print("palindromes=" .. palindromes)
