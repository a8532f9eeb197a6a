-- Twin of insertion_sort.kivs: ten insertion sorts of 600 pseudo-random numbers.
t = {}
total = 0
x = 12345
for r = 1, 10 do
  for i = 0, 599 do
    x = math.fmod(x * 1103 + 12345, 65536)
    t[i] = x
  end
  for i = 1, 599 do
    local v = t[i]
    local j = i - 1
    while j >= 0 and t[j] > v do
      t[j + 1] = t[j]
      j = j - 1
    end
    t[j + 1] = v
  end
  total = total + t[0] + t[299] + t[599]
end
print("total=" .. string.format("%d", total))
