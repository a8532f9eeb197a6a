-- Twin of hash_probe.kivs: 20 rounds of 3,000 keys stored by open addressing in two arrays
-- of 4,093 places, then 4,000 looked up.
cles, valeurs = {}, {}
trouves, somme, sondes = 0, 0, 0
for r = 1, 20 do
  for i = 0, 4092 do cles[i] = 0 end
  for n = 1, 3000 do
    local k = math.fmod(n * 7919, 1000003) + 1
    local c = math.fmod(k, 4093)
    while true do
      if cles[c] == 0 then
        cles[c] = k
        valeurs[c] = n
        break
      elseif cles[c] == k then
        break
      else
        c = math.fmod(c + 1, 4093)
        sondes = sondes + 1
      end
    end
  end
  for n = 1, 4000 do
    local k = math.fmod(n * 7919, 1000003) + 1
    local c = math.fmod(k, 4093)
    while true do
      if cles[c] == 0 then
        break
      elseif cles[c] == k then
        trouves = trouves + 1
        somme = somme + valeurs[c]
        break
      else
        c = math.fmod(c + 1, 4093)
        sondes = sondes + 1
      end
    end
  end
end
print("trouves=" .. string.format("%d", trouves))
print("somme=" .. string.format("%d", somme))
print("sondes=" .. string.format("%d", sondes))
