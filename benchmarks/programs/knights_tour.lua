-- Twin of knights_tour.kivs: tours of a knight on boards of 6 x 6 up to 12 x 12 from every
-- square by Warnsdorff's rule, on a board with a border of two squares counted as visited.
local large = 16
local dx = { 1, 2, 2, 1, -1, -2, -2, -1 }
local dy = { -2, -1, 1, 2, 2, 1, -1, -2 }
local saut = {}
for i = 1, 8 do saut[i] = dy[i] * large + dx[i] end
local plateau = {}

local function sorties(c)
  local n = 0
  for i = 1, 8 do
    if plateau[c + saut[i]] == 0 then n = n + 1 end
  end
  return n
end

local function tour(cote, depart)
  for c = 0, large * large - 1 do plateau[c] = 1 end
  for y = 0, cote - 1 do
    for x = 0, cote - 1 do plateau[(y + 2) * large + x + 2] = 0 end
  end
  local c = (depart // cote + 2) * large + depart % cote + 2
  plateau[c] = 1
  local visitees = 1
  while true do
    local suivante, moins = -1, 9
    for i = 1, 8 do
      local v = c + saut[i]
      local n = 9
      if plateau[v] == 0 then n = sorties(v) end
      if n < moins then moins, suivante = n, v end
    end
    if suivante < 0 then break end
    c = suivante
    plateau[c] = 1
    visitees = visitees + 1
  end
  return visitees, c
end

local completes, cases, arrivees = 0, 0, 0
for _, cote in ipairs({ 6, 8, 10, 12 }) do
  for depart = 0, cote * cote - 1 do
    local n, fin = tour(cote, depart)
    cases = cases + n
    if n == cote * cote then completes = completes + 1 end
    arrivees = arrivees + fin
  end
end
print("completes=" .. completes)
print("cases=" .. cases)
print("arrivees=" .. arrivees)
