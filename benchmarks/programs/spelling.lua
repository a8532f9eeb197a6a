-- Twin of spelling.kivs: twenty misspelt words, each matched with the nearest of forty
-- words of a dictionary by the least number of letters to insert, delete or change; 8 times.
local dico = { "maison", "jardin", "fenetre", "voiture", "chemin", "soleil", "montagne", "riviere",
  "bateau", "village", "fromage", "boulanger", "cerise", "chocolat", "papillon", "elephant", "guitare",
  "musique", "histoire", "lumiere", "nuage", "orange", "parapluie", "question", "reponse", "semaine",
  "telephone", "ordinateur", "bibliotheque", "cuisine", "escalier", "horloge", "journal", "lecture",
  "marche", "oiseau", "poisson", "tableau", "valise", "zebre" }
local fautes = { "maisson", "jardain", "fenetr", "voitrue", "chemim", "solei", "montagen", "rivierre",
  "bato", "vilage", "fromaje", "boulenger", "cerize", "chocolas", "papilon", "elefant", "gitare",
  "musike", "histiore", "lumire" }

local codes = {}
for k, mot in ipairs(dico) do codes[k] = { mot:byte(1, -1) } end

local function distance(a, b)
  local avant = {}
  for j = 0, #b do avant[j] = j end
  for i = 1, #a do
    local ligne = { [0] = i }
    for j = 1, #b do
      local change = (a[i] ~= b[j]) and 1 or 0
      ligne[j] = math.min(avant[j] + 1, ligne[j - 1] + 1, avant[j - 1] + change)
    end
    avant = ligne
  end
  return avant[#b]
end

local total, justes = 0, 0
local suggestions
for tour = 1, 8 do
  local choisis = {}
  for f, faute in ipairs(fautes) do
    local mot = { faute:byte(1, -1) }
    local meilleur, plus_pres = -1, 1000
    for k = 1, #dico do
      local d = distance(mot, codes[k])
      if d < plus_pres then plus_pres, meilleur = d, k end
    end
    total = total + plus_pres
    if meilleur == f then justes = justes + 1 end
    choisis[#choisis + 1] = dico[meilleur] .. "/"
  end
  suggestions = table.concat(choisis)
end
print("total=" .. total)
print("justes=" .. justes)
print("suggestions$=" .. suggestions)
