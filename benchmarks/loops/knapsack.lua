-- Twin of knapsack.kivs: five times the best value of 40 objects in a bag of 1,000.
poids, prix, meilleur = {}, {}, {}
x = 3
for i = 0, 39 do
  x = math.fmod(x * 1103 + 12345, 65536)
  poids[i] = math.fmod(x, 90) + 10
  x = math.fmod(x * 1103 + 12345, 65536)
  prix[i] = math.fmod(x, 100) + 1
end
total = 0
for r = 1, 5 do
  for c = 0, 1000 do meilleur[c] = 0 end
  for i = 0, 39 do
    local w, v = poids[i], prix[i]
    for c = 1000, w, -1 do
      meilleur[c] = math.max(meilleur[c], meilleur[c - w] + v)
    end
  end
  total = total + meilleur[1000]
end
print("total=" .. string.format("%d", total))
