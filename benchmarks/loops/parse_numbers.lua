-- Twin of parse_numbers.kivs: 20 readings, character by character, of 300 numbers written in a text.
s = ""
for n = 0, 299 do
  s = s .. string.format("%d", math.fmod(n * 37, 1000)) .. "/"
end
longueur = #s
total, compte = 0, 0
for r = 1, 20 do
  local valeur = 0
  for p = 1, longueur do
    local c = string.sub(s, p, p)
    local code = string.byte(c)
    if code == 47 then
      total = total + valeur
      compte = compte + 1
      valeur = 0
    else
      valeur = valeur * 10 + code - 48
    end
  end
end
print("total=" .. string.format("%d", total))
print("compte=" .. string.format("%d", compte))
print("longueur=" .. string.format("%d", longueur))
