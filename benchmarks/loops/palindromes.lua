-- Twin of palindromes.kivs: the numbers up to 30,000 that read the same both ways, each
-- reversed character by character.
compte = 0
for n = 1, 30000 do
  local a = string.format("%d", n)
  local r = ""
  for p = #a, 1, -1 do
    r = r .. string.sub(a, p, p)
  end
  if a == r then compte = compte + 1 end
end
print("compte=" .. string.format("%d", compte))
