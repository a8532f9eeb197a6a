-- Twin of if_chains.kivs: a million passes through a chain of four branches.
a = 0
b = 0
c = 0
d = 0
n = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    r = math.fmod(n, 4)
    if r < 1 then
      a = a + 1
    elseif r < 2 then
      b = b + r
    elseif r < 3 then
      c = c + 1
    else
      d = d + n
    end
  end
end
print("a=" .. string.format("%d", a))
print("b=" .. string.format("%d", b))
print("c=" .. string.format("%d", c))
print("d=" .. string.format("%d", d))
