-- Twin of text_search.kivs: occurrences of four words in a text of 3,000 letters, found
-- letter by letter, by the jumps of a table of shifts, and by string.find.
local motifs = { "abcab", "eeda", "cadbeacd", "ab" }
local n = 3000
local texte, lettres = {}, {}
local x = 2026
for i = 0, n - 1 do
  x = (x * 1103 + 12345) % 65536
  local code = 97 + (x // 1024) % 5
  texte[i] = code
  lettres[#lettres + 1] = string.char(code)
end
local texte_s = table.concat(lettres)
local essais_naif, essais_rapide = 0, 0

local function naif(motif, m)
  local trouves = 0
  for i = 0, n - m do
    local j = 0
    while true do
      essais_naif = essais_naif + 1
      if texte[i + j] ~= motif[j] then break end
      j = j + 1
      if j == m then break end
    end
    if j == m then trouves = trouves + 1 end
  end
  return trouves
end

local function sauts(motif, m)
  local saut = {}
  for c = 0, 255 do saut[c] = m end
  for j = 0, m - 2 do saut[motif[j]] = m - 1 - j end
  local trouves, i = 0, 0
  repeat
    local j = m - 1
    while true do
      essais_rapide = essais_rapide + 1
      if texte[i + j] ~= motif[j] then break end
      j = j - 1
      if j < 0 then break end
    end
    if j < 0 then trouves = trouves + 1 end
    i = i + saut[texte[i + m - 1]]
  until i > n - m
  return trouves
end

local function recherche(mot)
  local trouves, debut = 0, 1
  while true do
    local p = string.find(texte_s, mot, debut, true)
    if not p then break end
    trouves = trouves + 1
    debut = p + 1
  end
  return trouves
end

local naifs, rapides, cherches = 0, 0, 0
for tour = 1, 80 do
  for _, mot in ipairs(motifs) do
    local motif = {}
    for j = 1, #mot do motif[j - 1] = mot:byte(j) end
    naifs = naifs + naif(motif, #mot)
    rapides = rapides + sauts(motif, #mot)
    cherches = cherches + recherche(mot)
  end
end
print("naif=" .. naifs)
print("rapide=" .. rapides)
print("cherches=" .. cherches)
print("essais_naif=" .. essais_naif)
print("essais_rapide=" .. essais_rapide)
