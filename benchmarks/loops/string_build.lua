-- Twin of string_build.kivs: 3,000 texts built of 40 numbers written as text, each followed by "-".
total = 0
for r = 1, 3000 do
  s = ""
  for n = 0, 39 do
    c = string.format("%d", n * 3)
    s = s .. c .. "-"
  end
  total = total + #s
end
print("total=" .. string.format("%d", total))
print("s$=" .. s)
