-- Twin of two_values.kivs: a million tests of two values each, all and any.
a = 0
b = 0
n = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    if math.fmod(n, 3) ~= 0 and math.fmod(n, 5) ~= 0 then
      a = a + 1
    end
    if n < 300000 or n > 700000 then
      b = b + 1
    end
  end
end
print("a=" .. string.format("%d", a))
print("b=" .. string.format("%d", b))
