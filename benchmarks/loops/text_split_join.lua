-- Twin of text_split_join.kivs: 10,000 splits of a line at "/", each word upper-cased and
-- joined again with "+", then a replacement.
ligne = "pomme/poire/prune/figue/cerise/datte/melon/olive"
longueur = #ligne
total = 0
for r = 1, 10000 do
  sortie = ""
  local p = 1
  while true do
    local q = string.find(ligne, "/", p, true)
    local mot = string.upper(string.sub(ligne, p, (q or longueur + 1) - 1))
    sortie = sortie .. mot .. "+"
    if not q then break end
    p = q + 1
  end
  sortie = string.gsub(sortie, "E%+", "_")
  total = total + #sortie
end
print("total=" .. string.format("%d", total))
print("sortie$=" .. sortie)
