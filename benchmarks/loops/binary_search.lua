-- Twin of binary_search.kivs: 40,000 searches by halves in a sorted array of 5,000.
t = {}
for i = 0, 4999 do t[i] = i * 3 end
trouves, pas, x = 0, 0, 17
for r = 1, 40000 do
  x = math.fmod(x * 1103 + 12345, 65536)
  local cle = math.floor(x / 4)
  local bas, haut = 0, 4999
  while true do
    local milieu = math.floor((bas + haut) / 2)
    pas = pas + 1
    if t[milieu] == cle then
      trouves = trouves + 1
      break
    elseif t[milieu] < cle then
      bas = milieu + 1
    else
      haut = milieu - 1
    end
    if bas > haut then break end
  end
end
print("trouves=" .. string.format("%d", trouves))
print("pas=" .. string.format("%d", pas))
