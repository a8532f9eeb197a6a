-- Twin of grid_dijkstra.kivs: cheapest ways over a grid of 20 x 20 squares costing 1 to 9
-- to enter, by Dijkstra's method from a square drawn at random, forty times over new costs.
local cote = 20
local carres = cote * cote
local infini = 1000000000
local graine = 8
local function tirage(n)
  graine = (graine * 8121 + 28411) % 134456
  return graine % n
end

local cout, distance, fait, avant = {}, {}, {}, {}
local function relacher(u, v)
  if distance[u] + cout[v] < distance[v] then
    distance[v] = distance[u] + cout[v]
    avant[v] = u
  end
end

local sommes, coins, etapes = 0, 0, 0
local chemin
for tour = 1, 40 do
  for v = 0, carres - 1 do
    cout[v] = 1 + tirage(9)
    distance[v] = infini
    fait[v] = false
    avant[v] = -1
  end
  local source = tirage(carres)
  distance[source] = 0
  for _ = 1, carres do
    local u, meilleure = -1, infini
    for v = 0, carres - 1 do
      if not fait[v] and distance[v] < meilleure then
        meilleure = distance[v]
        u = v
      end
    end
    fait[u] = true
    local x, y = u % cote, u // cote
    if x > 0 then relacher(u, u - 1) end
    if x < cote - 1 then relacher(u, u + 1) end
    if y > 0 then relacher(u, u - cote) end
    if y < cote - 1 then relacher(u, u + cote) end
  end
  for v = 0, carres - 1 do sommes = sommes + distance[v] end
  local coin = source >= carres / 2 and 0 or carres - 1
  coins = coins + distance[coin]
  local lettres = { [1] = "E", [-1] = "O", [cote] = "S", [-cote] = "N" }
  chemin = ""
  local v = coin
  while v ~= source do
    local u = avant[v]
    chemin = lettres[v - u] .. chemin
    etapes = etapes + 1
    v = u
  end
end
print("sommes=" .. sommes)
print("coins=" .. coins)
print("etapes=" .. etapes)
print("chemin$=" .. chemin)
