-- Twin of anagrams.kivs: families of anagrams among 54 words, each word's letters in
-- alphabetical order giving its signature; done 600 times.
local mots = { "chien", "niche", "chine", "marie", "aimer", "maire", "ramie", "crane", "nacre", "rance",
  "ecran", "caner", "lion", "loin", "ecrit", "recit", "citer", "sucre", "cures", "ecrus", "orange",
  "onagre", "organe", "argent", "gerant", "grenat", "garent", "parisien", "aspirine", "ruse", "sure",
  "large", "lager", "regal", "ironique", "onirique", "poste", "potes", "topes", "monde", "demon",
  "piano", "epave", "image", "salut", "soleil", "table", "jardin", "fleur", "maison", "livre", "plume", "vent", "neige" }

local function signature(mot)
  local lettres = {}
  for c in mot:gmatch(".") do lettres[#lettres + 1] = c end
  table.sort(lettres)
  return table.concat(lettres)
end

local familles, dans_familles, plus_grande, grande
for tour = 1, 600 do
  local signatures, taille = {}, {}
  for i, mot in ipairs(mots) do
    local s = signature(mot)
    signatures[i] = s
    taille[s] = (taille[s] or 0) + 1
  end
  familles, dans_familles, plus_grande, grande = 0, 0, 0, ""
  local vue = {}
  for i = 1, #mots do
    local s = signatures[i]
    if not vue[s] then
      vue[s] = true
      local n = taille[s]
      if n > 1 then
        familles = familles + 1
        dans_familles = dans_familles + n
      end
      if n > plus_grande then plus_grande, grande = n, s end
    end
  end
end
print("familles=" .. familles)
print("dans_familles=" .. dans_familles)
print("plus_grande=" .. plus_grande)
print("grande$=" .. grande)
