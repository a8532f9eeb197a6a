-- Twin of common_subsequence.kivs: twenty times the longest common subsequence of two
-- sequences of 80, by a table of 81 x 81.
a, b, t = {}, {}, {}
for i = 0, 80 do
  t[i] = {}
  for j = 0, 80 do t[i][j] = 0 end
end
x = 5
for i = 1, 80 do
  x = math.fmod(x * 1103 + 12345, 65536)
  a[i] = math.fmod(math.floor(x / 256), 4)
  x = math.fmod(x * 1103 + 12345, 65536)
  b[i] = math.fmod(math.floor(x / 256), 4)
end
total = 0
for r = 1, 20 do
  for i = 1, 80 do
    for j = 1, 80 do
      if a[i] == b[j] then
        t[i][j] = t[i-1][j-1] + 1
      else
        t[i][j] = math.max(t[i-1][j], t[i][j-1])
      end
    end
  end
  total = total + t[80][80]
end
print("total=" .. string.format("%d", total))
