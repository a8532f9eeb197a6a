-- Twin of text_loop.kiv: a text of 1,000 characters built by appending, then
-- 100,000 passes of copying it, keeping its first 500 characters and
-- searching a short text from position 400.
s = ""
for i = 1, 100 do
  s = s .. "abcdefghij"
end
n = 0
for i = 1, 100000 do
  t = s
  t = string.sub(t, 1, 500)
  n = string.find(t, "hij", 400, true)
end
print("n=" .. n)
print("m=" .. #s)
print("k=" .. #t)
