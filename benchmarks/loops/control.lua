-- Twin of control.kivs: a million pairs of results limited to a range and
-- truncated, then a sum truncated only. Kiv expressions run from left to
-- right, without precedence: the brackets here give its order.
function limit(v)
  if v < -1000 then v = -1000 elseif v > 1000 then v = 1000 end
  if v < 0 then return math.ceil(v) end
  return math.floor(v)
end
function whole(v)
  if v < 0 then return math.ceil(v) end
  return math.floor(v)
end
x = 0
y = 0
s = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    x = limit((x + y) / 2 + 37)
    y = limit((y - x) / 3 - 11)
    s = whole(s + x - y)
  end
end
print("s=" .. string.format("%d", s))
print("x=" .. string.format("%d", x))
print("y=" .. string.format("%d", y))
