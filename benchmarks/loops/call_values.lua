-- Twin of call_values.kivs: a million calls that pass three values and
-- return three.
function tourne(x, y, z)
  return y, z - x, z + 1
end
a = 1
b = 2
c = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    a, b, c = tourne(a, b, c)
  end
end
print("a=" .. string.format("%d", a))
print("b=" .. string.format("%d", b))
print("c=" .. string.format("%d", c))
