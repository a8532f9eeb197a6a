-- Twin of choice.kivs: a million picks of a value by its position and of
-- the smallest value above a reference.
values = { 3, 1, 4, 1, 5 }
others = { 2, 7, 1, 8, 2, 8 }
n = 0
s = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    x = values[math.fmod(n, 5) + 1]
    r = math.fmod(n, 10)
    y = 0
    for k = 1, #others do
      local v = others[k]
      if v > r and (y == 0 or v < y) then y = v end
    end
    s = s + x + y
  end
end
print("s=" .. string.format("%d", s))
