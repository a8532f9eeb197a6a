-- Twin of huffman_lengths.kivs: lengths of the Huffman codes of the letters and the blank
-- in 2,400 texts of three sentences drawn at random, the two lightest trees joined until one is left.
local phrases = {
  "Le vent se leve il faut tenter de vivre",
  "Sous le pont Mirabeau coule la Seine et nos amours",
  "Demain des l aube a l heure ou blanchit la campagne je partirai",
  "Heureux qui comme Ulysse a fait un beau voyage",
  "Un coup de des jamais n abolira le hasard",
  "La nature est un temple ou de vivants piliers laissent parfois sortir de confuses paroles",
}
local graine = 16
local bits, lettres, plus_long = 0, 0, 0
local longueur = {}
for tour = 1, 2400 do
  local parts = {}
  for i = 1, 3 do
    graine = (graine * 8121 + 28411) % 134456
    parts[i] = phrases[graine % 6 + 1] .. " "
  end
  local texte = table.concat(parts):lower()
  local poids, parent, libre = {}, {}, {}
  for i = 0, 52 do poids[i], parent[i], libre[i] = 0, -1, false end
  for i = 1, #texte do
    local c = texte:byte(i)
    if c == 32 then
      poids[26] = poids[26] + 1
    elseif c >= 97 and c <= 122 then
      poids[c - 97] = poids[c - 97] + 1
    end
  end
  for i = 0, 26 do libre[i] = poids[i] > 0 end
  local noeuds = 27
  while true do
    local a, b
    for i = 0, noeuds - 1 do
      if libre[i] then
        if not a or poids[i] < poids[a] then
          a, b = i, a
        elseif not b or poids[i] < poids[b] then
          b = i
        end
      end
    end
    if not b then break end
    poids[noeuds] = poids[a] + poids[b]
    parent[a], parent[b] = noeuds, noeuds
    libre[a], libre[b], libre[noeuds] = false, false, true
    noeuds = noeuds + 1
  end
  for i = 0, 26 do
    local n, v = 0, i
    while parent[v] >= 0 do
      n = n + 1
      v = parent[v]
    end
    longueur[i] = n
    bits = bits + n * poids[i]
    lettres = lettres + poids[i]
    plus_long = math.max(plus_long, n)
  end
end
print("bits=" .. bits)
print("lettres=" .. lettres)
print("plus_long=" .. plus_long)
print("longueur_e=" .. longueur[4])
print("longueur_blanc=" .. longueur[26])
