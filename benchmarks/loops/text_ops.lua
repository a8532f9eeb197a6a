-- Twin of text_ops.kivs: 100,000 passes of a number written as text,
-- texts appended, upper-cased, a replacement, a length and a search.
n = 0
k = 0
p = 0
q = 0
for i = 1, 100000 do
  s = string.format("%d", n)
  s = s .. "-abc-" .. string.format("%d", n)
  s = string.upper(s)
  s = string.gsub(s, "ABC", "xy")
  k = #s
  q = q + k
  p = string.find(s, "xy", 1, true)
  q = q + p
  n = n + 1
end
print("q=" .. string.format("%d", q))
print("s$=" .. s)
