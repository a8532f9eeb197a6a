-- Twin of matrix.kivs: a million writes and reads of a two-dimension array.
m = {}
for i = 0, 9 do m[i] = {} end
s = 0
for k = 1, 10000 do
  i = 0
  for a = 1, 10 do
    j = 0
    for b = 1, 10 do
      m[i][j] = i + j
      s = s + m[i][j]
      j = j + 1
    end
    i = i + 1
  end
end
print("s=" .. string.format("%d", s))
