-- Twin of functions.kivs: a million rounds of a remainder, a whole part and an absolute value.
s = 0
n = 0
for i = 1, 1000 do
  for j = 1, 1000 do
    n = n + 1
    s = s + math.fmod(n, 7) + math.floor(n / 3) - math.abs(3 - n)
  end
end
print("s=" .. string.format("%d", s))
