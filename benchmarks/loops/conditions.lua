-- Twin of conditions.kivs: two million tests, with and without an else branch.
a = 0
b = 0
c = 0
n = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    if n > 500000 then
      a = a + 1
    end
    if n < 250000 then
      b = b + 1
    else
      c = c + 1
    end
  end
end
print("a=" .. string.format("%d", a))
print("b=" .. string.format("%d", b))
print("c=" .. string.format("%d", c))
