-- Twin of convex_hull.kivs: the convex hull of 200 points drawn at random on a square of
-- 1,000 x 1,000, for 120 sets of points, by the lower and upper chains of the points in
-- order of x then y. Corners, area and perimeter.
local points = 200
local graine = 360
local function tirage()
  graine = (graine * 8121 + 28411) % 134456
  return graine % 1000
end

local coins, aires, perimetres = 0, 0, 0
for ensemble = 1, 120 do
  local cle = {}
  for i = 1, points do
    local x = tirage()
    local y = tirage()
    cle[i] = x * 10000 + y
  end
  for i = 2, points do
    local v, j = cle[i], i - 1
    while j >= 1 and cle[j] > v do
      cle[j + 1] = cle[j]
      j = j - 1
    end
    cle[j + 1] = v
  end
  local hx, hy, k = {}, {}, 0
  local function ajouter(c, minimum)
    local x, y = c // 10000, c % 10000
    while k >= minimum and
      (hx[k] - hx[k - 1]) * (y - hy[k - 1]) - (hy[k] - hy[k - 1]) * (x - hx[k - 1]) <= 0 do
      k = k - 1
    end
    k = k + 1
    hx[k], hy[k] = x, y
  end
  for i = 1, points do ajouter(cle[i], 2) end
  local bas = k + 1
  for i = points - 1, 1, -1 do ajouter(cle[i], bas) end
  coins = coins + k - 1
  local aire, perimetre = 0, 0
  for i = 1, k - 1 do
    aire = aire + hx[i] * hy[i + 1] - hx[i + 1] * hy[i]
    local dx, dy = hx[i + 1] - hx[i], hy[i + 1] - hy[i]
    perimetre = perimetre + (dx * dx + dy * dy) ^ 0.5
  end
  aires = aires + aire
  perimetres = perimetres + perimetre
end
print("coins=" .. coins)
print("aires=" .. aires)
print("cle_perimetres=" .. math.floor(perimetres * 1000))
