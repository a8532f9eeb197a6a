-- Twin of tree_walk.kivs: 200 recursive walks of a 2,047-node tree kept in arrays.
gauche, droite, poids = {}, {}, {}
for i = 0, 2046 do
  poids[i] = math.fmod(i * 7, 13) + 1
  gauche[i] = -1
  droite[i] = -1
  if 2 * i + 2 < 2047 then
    gauche[i] = 2 * i + 1
    droite[i] = 2 * i + 2
  end
end
local function somme(n)
  if n < 0 then return 0 end
  local a = somme(gauche[n])
  local b = somme(droite[n])
  return a + b + poids[n]
end
s = 0
for k = 1, 200 do
  s = s + somme(0)
end
print("s=" .. string.format("%d", s))
