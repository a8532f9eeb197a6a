-- Twin of word_sort.kivs: a hundred and twenty times 110 words made of syllables drawn at random,
-- sorted in alphabetical order by insertion.
local syllabes = { "ba", "bri", "ca", "cho", "de", "dra", "fe", "gan", "li", "lo", "ma", "mon", "pe", "ri", "so", "ta" }
local nombre = 110
local graine = 41
local longueurs, controle = 0, 0
local mots = {}
for tour = 1, 120 do
  for i = 1, nombre do
    local parts = {}
    graine = (graine * 8121 + 28411) % 134456
    for s = 1, 2 + graine % 3 do
      graine = (graine * 8121 + 28411) % 134456
      parts[s] = syllabes[(graine // 7) % 16 + 1]
    end
    mots[i] = table.concat(parts)
  end
  for i = 2, nombre do
    local cle = mots[i]
    local j = i - 1
    while j >= 1 and mots[j] > cle do
      mots[j + 1] = mots[j]
      j = j - 1
    end
    mots[j + 1] = cle
  end
  for i = 1, nombre do
    longueurs = longueurs + #mots[i]
    controle = (controle * 31 + #mots[i] * i) % 1000003
  end
end
print("longueurs=" .. longueurs)
print("controle=" .. controle)
print("premier$=" .. mots[1])
print("dernier$=" .. mots[nombre])
print("milieu$=" .. mots[56])
