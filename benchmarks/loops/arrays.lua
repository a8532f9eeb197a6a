-- Twin of arrays.kivs: a million writes and reads of a one-dimension array.
t = {}
s = 0
for k = 1, 10000 do
  i = 0
  for j = 1, 100 do
    t[i] = i * 2
    s = s + t[i]
    i = i + 1
  end
end
print("s=" .. string.format("%d", s))
