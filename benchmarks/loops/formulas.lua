-- Twin of formulas.kivs: a million formulas of brackets, operators and functions.
s = 0
n = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    s = s + math.floor((n * 3 + 1) * (n - 2) / (n + 5)) - math.fmod(n * 7, 11) * (2 + math.abs(5 - math.fmod(n, 13)))
  end
end
print("s=" .. string.format("%d", s))
