-- Twin of array_swaps.kivs: 20,000 passes that reverse an array of 100
-- numbers by swapping its two halves, one added to each value moved forward.
t = {}
i = 0
for k = 1, 100 do
  t[i] = i
  i = i + 1
end
s = 0
for k = 1, 20000 do
  i = 0
  for j = 1, 50 do
    x = t[i]
    t[i] = t[99 - i]
    t[99 - i] = x + 1
    i = i + 1
  end
  s = s + t[0] - t[99]
end
print("s=" .. string.format("%d", s))
